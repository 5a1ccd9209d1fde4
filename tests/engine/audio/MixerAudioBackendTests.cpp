/*
 * Plays real sounds through SDL_mixer and checks that sources notice when they end. The dummy
 * device consumes audio by the wall clock, so tests can't count frames as with the headless
 * backend; they step the world in small sleeps until a condition holds or a timeout passes. Where
 * a test needs a fixed number of active voices, it holds them with the global pause. The audio
 * update runs as a PostUpdate system, so the world must keep stepping while a test waits.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "TestSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;
using namespace audiotest;

namespace {

// The real SDL_mixer path on SDL's dummy audio driver, which consumes sound in real time.
class MixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 leaves a driver already set in the environment in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::BeginCapture();
    AudioSystem::Main().Init(false);
    _mixer = dynamic_cast<MixerAudioBackend*>(AudioSystem::Main().GetBackend());
    ASSERT_NE(_mixer, nullptr) << "the dummy sound device did not open";
    _world.AddSystem(Phase::PostUpdate, [] { AudioSystem::Main().Update(); });
  }
  void TearDown() override {
    AudioSystem::Main().Shutdown();
    Log::EndCapture();
  }

  AudioSource* MakeSource() {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
  }
  std::shared_ptr<AudioClip> ClipFile(const std::string& name, double seconds) {
    return AudioClip::Load(_dir.Write(name + ".wav", MakeWav(seconds, 8000, 1)));
  }
  /// Runs real-time frames until done() or timeoutSeconds of wall time; returns done().
  bool RunUntil(const std::function<bool()>& done, double timeoutSeconds = 5.0) {
    const auto start = std::chrono::steady_clock::now();
    // The condition is tested before the clock, so one that already holds returns true without a
    // sleep or a step.
    while (!done()) {
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > timeoutSeconds) {
        return false;
      }
      SDL_Delay(5);
      // The step's 5 ms only roughly follows real time, as a sleep may last longer; the timeout
      // therefore uses the steady clock and not world time.
      _world.Step(0.005f);
    }
    return true;
  }

  TempDir _dir;
  World _world;
  MixerAudioBackend* _mixer = nullptr;
};

TEST_F(MixerAudioBackendTest, ChannelsGrowWhenAllAreBusyAndAreReusedLater) {
  auto clip = ClipFile("pop", 0.3);
  ASSERT_NE(clip, nullptr);
  AudioSource* source = MakeSource();
  // Four more than the starting channels, so the pool is forced to grow.
  const int sounds = MixerAudioBackend::INITIAL_CHANNELS + 4;

  AudioSystem::Main().Pause(true);  // held sounds keep their channels however slow the test runs
  for (int i = 0; i < sounds; ++i) source->PlayOneShot(clip);
  // At least, not exactly: the pool may grow by more than was needed.
  EXPECT_GE(_mixer->GetChannelCount(), sounds);
  EXPECT_EQ(_mixer->GetActiveVoiceCount(), sounds);
  const int grown = _mixer->GetChannelCount();

  AudioSystem::Main().Pause(false);
  _world.Step(0.005f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
  EXPECT_EQ(_mixer->GetActiveVoiceCount(), 0);

  AudioSystem::Main().Pause(true);
  for (int i = 0; i < sounds; ++i) source->PlayOneShot(clip);
  // The same number of sounds must fit into the channels freed by the first round, without growing
  // again.
  EXPECT_EQ(_mixer->GetChannelCount(), grown);
  EXPECT_EQ(_mixer->GetActiveVoiceCount(), sounds);
}

TEST_F(MixerAudioBackendTest, IsPlayingDropsWhenAShortClipEnds) {
  auto clip = ClipFile("blip", 0.1);  // longer than one device buffer, so it cannot end unseen
  ASSERT_NE(clip, nullptr);
  // Length from the decoded (resampled) sound; rate and channels from the file.
  EXPECT_NEAR(clip->GetLength(), 0.1f, 0.001f);
  EXPECT_EQ(clip->GetFrequency(), 8000);
  EXPECT_EQ(clip->GetChannels(), 1);

  AudioSource* source = MakeSource();
  source->SetClip(clip);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
  EXPECT_EQ(_mixer->GetActiveVoiceCount(), 0);
}

TEST_F(MixerAudioBackendTest, LoopPlaysOnUntilStopped) {
  AudioSource* source = MakeSource();
  source->SetClip(ClipFile("hum", 0.05));
  source->SetLoop(true);
  source->Play();
  // False is the wanted result: the timeout ran out while the source was still playing.
  EXPECT_FALSE(RunUntil([&] { return !source->IsPlaying(); }, 0.3));  // six passes and more
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(_mixer->GetActiveVoiceCount(), 0);

  // The stop's end report must not be taken for the end of the next sound on that channel.
  source->Play();
  // Twice the clip's length, so the restarted sound must also loop and not just survive its start.
  EXPECT_FALSE(RunUntil([&] { return !source->IsPlaying(); }, 0.1));
}

TEST_F(MixerAudioBackendTest, ClipLoadedBeforeTheDeviceOpenedPlaysOnIt) {
  // Closes the device opened by SetUp so that the clip loads with no backend. _mixer is stale from
  // here on and is not used again.
  AudioSystem::Main().Shutdown();
  auto clip = AudioClip::LoadFromMemory(MakeWav(0.05), "early");
  ASSERT_NE(clip, nullptr);
  AudioSystem::Main().Init(false);
  ASSERT_NE(dynamic_cast<MixerAudioBackend*>(AudioSystem::Main().GetBackend()), nullptr);

  AudioSource* source = MakeSource();
  source->PlayOneShot(clip);
  EXPECT_TRUE(source->IsPlaying());
  // Playing made the backend decode the clip, after which the file bytes are no longer kept.
  EXPECT_TRUE(clip->GetEncoded().empty());
  EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
}

TEST_F(MixerAudioBackendTest, DecoderRejectsWhatItCannotPlayWithAWarning) {
  const std::string text = "definitely not audio";
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"text", std::vector<uint8_t>(text.begin(), text.end())},
      // Headers only: the header reader accepts it, the decoder finds no Vorbis setup.
      {"hollow ogg", MakeOgg(VorbisIdPacket(2, 44100), {0, 44100})},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    Log::BeginCapture();
    EXPECT_EQ(AudioClip::LoadFromMemory(bytes, name), nullptr);
    // Exactly one line in total, so a rejected clip may not log anything besides its warning.
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured()[0].level, LogLevel::Warning);
    // rfind from position 0 can match only at the start, so 0 means the message begins with this
    // text.
    EXPECT_EQ(
        Log::Captured()[0].text.rfind(std::string("AudioClip \"") + name + "\": not a sound we can play", 0),
        0u);
  }
}

}  // namespace
