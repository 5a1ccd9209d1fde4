/*
 * Drives sources through a stepped world against the headless backend, so playback time follows
 * the frames and needs neither a device nor waiting. A test builds a source, starts sounds and
 * steps the world; a PostUpdate system then moves the audio on once per frame. Results are read
 * from the source and from the backend, which knows both the voices active now and the sounds
 * started so far. The fixture's backend pointer holds only until the audio system is initialised
 * again or shut down; after that, tests ask the source or fetch the new backend.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;
using audiotest::MakeWav;

namespace {

// Ten steps make one second, so step counts below read as tenths of a second.
constexpr float DT = 0.1f;

// Plays its source's clip during its first Update, i.e. in the middle of a frame.
class PlayOnFirstUpdate : public Component {
 protected:
  void Update() override {
    if (!_done) GetComponent<AudioSource>()->Play();
    _done = true;
  }

 private:
  bool _done = false;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::BeginCapture();
    AudioSystem::Main().Init(true);
    // The tests need the headless backend's own queries, such as its play history, so a different
    // backend fails the setup here.
    _null = dynamic_cast<NullAudioBackend*>(AudioSystem::Main().GetBackend());
    ASSERT_NE(_null, nullptr);
    // Audio advances after the components' Update, which is why a sound started in Update is
    // already known when that frame's audio update runs.
    _world.AddSystem(Phase::PostUpdate, [] { AudioSystem::Main().Update(); });
  }
  void TearDown() override {
    AudioSystem::Main().Shutdown();
    Log::EndCapture();
  }

  static std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    return AudioClip::LoadFromMemory(MakeWav(seconds), name);
  }
  /// A source on a new object, its fields set before it wakes, as a scene builder does.
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool playOnAwake = false, bool loop = false) {
    _world.BeginConstruction();
    GameObject* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetPlayOnAwake(playOnAwake);
    source->SetLoop(loop);
    _world.EndConstruction();
    return source;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) _world.Step(DT);
  }

  World _world;
  NullAudioBackend* _null = nullptr;
};

TEST_F(AudioSourceTest, ClipPlaysForExactlyItsLengthOfSteppedFrames) {
  AudioSource* source = MakeSource(Clip("two_seconds", 2.0));
  source->Play();
  // 19 steps * 0.1 s = 1.9 s, one frame short of the end; the 20th step ends the clip and puts its
  // time back to 0.
  Steps(19);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->GetTime(), 1.9f, 1e-4);
  Steps(1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->GetTime(), 0.0f);
  EXPECT_EQ(_null->GetActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, SoundStartedMidFrameGetsNoneOfThatFramesTime) {
  AudioSource* source = MakeSource(Clip("two_seconds", 2.0));
  source->GetGameObject()->AddComponent<PlayOnFirstUpdate>();
  Steps(1);  // plays at t = 0.1
  ASSERT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->GetTime(), 0.0f);
  // The starting frame counted for nothing, so these 19 steps bring the clip to 1.9 s and the next
  // one to its full 2.0 s.
  Steps(19);
  EXPECT_TRUE(source->IsPlaying());
  Steps(1);  // t = 2.1
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
  AudioSource* source = MakeSource(Clip("loop", 1.0), false, true);
  source->Play();
  // 2.5 s into a 1 s loop is two full passes and a half, so the time reads 0.5. The passes add
  // nothing to the play history, which still holds the single start.
  Steps(25);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->GetTime(), 0.5f, 1e-3);
  ASSERT_EQ(_null->GetPlayed().size(), 1u);
  EXPECT_TRUE(_null->GetPlayed().back().loop);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClip) {
  AudioSource* source = MakeSource(Clip("two_seconds", 2.0));
  source->Play();
  Steps(15);
  source->Play();
  EXPECT_EQ(source->GetTime(), 0.0f);
  // The restart replaces the first voice instead of adding one, while the history checked at the
  // end counts both starts.
  EXPECT_EQ(_null->GetActiveVoiceCount(), 1);
  Steps(19);  // 3.4 s after the first Play, 1.9 s after the second
  EXPECT_TRUE(source->IsPlaying());
  Steps(1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(_null->GetPlayed().size(), 2u);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainClipAndCountAsPlaying) {
  AudioSource* source = MakeSource(Clip("music", 1.0));
  source->Play();
  source->PlayOneShot(Clip("pop", 2.0));
  source->PlayOneShot(Clip("pop", 2.0), 0.5f);
  source->PlayOneShot(Clip("ding", 3.0));
  EXPECT_EQ(_null->GetActiveVoiceCount(), 4);  // no one-shot cut the main clip or another one-shot
  Steps(10);                                   // main clip over
  // The source's time belongs to the main clip, so it is back at 0 although the one-shots keep
  // IsPlaying true.
  EXPECT_EQ(source->GetTime(), 0.0f);
  EXPECT_TRUE(source->IsPlaying());
  Steps(10);  // the pops are over, the ding is not
  EXPECT_EQ(_null->GetActiveVoiceCount(), 1);
  EXPECT_TRUE(source->IsPlaying());
  Steps(10);
  EXPECT_FALSE(source->IsPlaying());

  const auto& played = _null->GetPlayed();
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[1].clip, "pop");
  EXPECT_FALSE(played[1].loop);
  // Entry 0 is the main clip and entries 1 and 2 are the pops, so this is the one started at half
  // volume.
  EXPECT_FLOAT_EQ(played[2].volume, 0.5f);
}

TEST_F(AudioSourceTest, StopEndsTheMainClipAndEveryOneShot) {
  AudioSource* source = MakeSource(Clip("music", 5.0), false, true);
  source->Play();
  source->PlayOneShot(Clip("pop", 2.0));
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(_null->GetActiveVoiceCount(), 0);
  source->Play();  // still usable after a stop
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsItsSounds) {
  // Each way must silence both the looping main clip and the one-shot, neither of which would end
  // by itself within the two steps.
  const std::vector<std::pair<const char*, std::function<void(AudioSource*)>>> ways = {
      {"disable component", [](AudioSource* s) { s->SetEnabled(false); }},
      {"deactivate object", [](AudioSource* s) { s->GetGameObject()->SetActive(false); }},
      {"destroy component", [](AudioSource* s) { Destroy(s); }},
      {"destroy object", [](AudioSource* s) { Destroy(s->GetGameObject()); }},
  };
  for (const auto& [name, silence] : ways) {
    SCOPED_TRACE(name);
    AudioSource* source = MakeSource(Clip("music", 5.0), false, true);
    source->Play();
    source->PlayOneShot(Clip("pop", 2.0));
    Steps(1);
    ASSERT_EQ(_null->GetActiveVoiceCount(), 2);
    silence(source);
    // The check follows one more step, so a way may take effect at once or during the next frame.
    Steps(1);
    EXPECT_EQ(_null->GetActiveVoiceCount(), 0);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnlyOnTheFirstEnable) {
  // The control: the same setup without play-on-awake must stay silent, so the single history
  // entry at the end belongs to the other source.
  AudioSource* quiet = MakeSource(Clip("music", 5.0), false);
  AudioSource* source = MakeSource(Clip("music", 5.0), true);
  EXPECT_FALSE(quiet->IsPlaying());
  EXPECT_TRUE(source->IsPlaying());
  // Disabling stops the sound that play-on-awake began, and enabling again must not start it a
  // second time.
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(_null->GetPlayed().size(), 1u);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachSoundsAlreadyPlaying) {
  AudioSource* source = MakeSource(Clip("music", 5.0));
  source->SetVolume(0.8f);
  source->Play();
  source->PlayOneShot(Clip("pop", 5.0), 0.5f);
  // This refers to the backend's live history, so played.back() at the end of the test sees the
  // one-shot added there.
  const auto& played = _null->GetPlayed();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
  // A one-shot's own scale multiplies the source volume: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(played[1].volume, 0.4f);

  // Reads the current volume of each active voice, main clip first. The history entries won't do
  // here, as the test needs the volumes after later changes.
  auto volumes = [&] {
    std::vector<float> v;
    for (VoiceId id : _null->GetActiveVoices()) v.push_back(_null->GetVolume(id));
    return v;
  };
  source->SetVolume(0.4f);
  // The one-shot keeps its 0.5 scale when the source volume changes: 0.4 * 0.5 = 0.2. Halving a
  // float is exact here, so plain equality works.
  EXPECT_EQ(volumes(), (std::vector<float>{0.4f, 0.2f}));
  source->SetMute(true);
  EXPECT_EQ(volumes(), (std::vector<float>{0.0f, 0.0f}));
  Steps(10);
  EXPECT_TRUE(source->IsPlaying());  // muted sounds keep running
  EXPECT_NEAR(source->GetTime(), 1.0f, 1e-4);
  source->SetMute(false);
  EXPECT_EQ(volumes(), (std::vector<float>{0.4f, 0.2f}));
  // Volume is capped at 1, so the one-shot ends up at 0.5 and not 1.5.
  source->SetVolume(3.0f);
  EXPECT_EQ(source->GetVolume(), 1.0f);
  EXPECT_EQ(volumes(), (std::vector<float>{1.0f, 0.5f}));

  source->SetMute(true);
  // Mute must also cover a sound started while it is on, not just those already running.
  source->PlayOneShot(Clip("pop", 1.0));
  EXPECT_EQ(played.back().volume, 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseResumes) {
  AudioSource* source = MakeSource(Clip("music", 2.0));
  source->Play();
  source->PlayOneShot(Clip("pop", 1.0));
  Steps(5);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // Three seconds is longer than either clip, so any time leaking through the pause would end
  // them; the place stays at 0.5 s.
  Steps(30);
  EXPECT_NEAR(source->GetTime(), 0.5f, 1e-4);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  // 1.5 s of music remain after the pause, so 14 steps leave it playing and the 15th ends it. The
  // pop had 0.5 s left and is over sooner.
  Steps(14);
  EXPECT_TRUE(source->IsPlaying());
  Steps(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeAndGlobalPauseCoverEverySound) {
  AudioSystem& audio = AudioSystem::Main();
  AudioSource* source = MakeSource(Clip("music", 1.0));
  source->Play();
  audio.SetMasterVolume(0.25f);
  EXPECT_FLOAT_EQ(_null->GetMasterVolume(), 0.25f);
  audio.Pause(true);
  // A source started during the global pause must be held as well, not only the ones running when
  // it began.
  AudioSource* late = MakeSource(Clip("pop", 0.5));
  late->Play();
  // Two seconds would outlast both clips if the pause let time through.
  Steps(20);
  // Held by the listener, not by the sources: they still count as playing, frozen in place.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(late->IsPlaying());
  EXPECT_EQ(source->GetTime(), 0.0f);
  audio.Pause(false);
  // Both clips start from 0 now: the 0.5 s pop ends after these 5 steps, the 1 s music after 5
  // more.
  Steps(5);
  EXPECT_FALSE(late->IsPlaying());
  EXPECT_TRUE(source->IsPlaying());
  Steps(5);
  EXPECT_FALSE(source->IsPlaying());

  // Settings outlive a change of backend and are reset by Shutdown.
  audio.Init(true);
  auto* fresh = dynamic_cast<NullAudioBackend*>(audio.GetBackend());
  ASSERT_NE(fresh, nullptr);
  EXPECT_FLOAT_EQ(fresh->GetMasterVolume(), 0.25f);
  audio.Shutdown();
  EXPECT_EQ(audio.GetMasterVolume(), 1.0f);
  // The backend from SetUp was replaced by the second Init, so the pointer is cleared rather than
  // left stale. TearDown then calls Shutdown once more, which has to be harmless.
  _null = nullptr;
}

TEST_F(AudioSourceTest, ABackendChangeDropsTheOldSounds) {
  AudioSource* source = MakeSource(Clip("music", 5.0));
  source->Play();
  // From here on _null is stale, so the rest of the test asks only the source.
  AudioSystem::Main().Init(true);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  AudioSystem::Main().Shutdown();
  EXPECT_FALSE(source->IsPlaying());
  source->Play();  // no backend: silent, never playing
  source->PlayOneShot(Clip("pop", 1.0));
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsOnlyTheMainSound) {
  auto music = Clip("music", 5.0);
  AudioSource* source = MakeSource(music);
  source->Play();
  source->PlayOneShot(Clip("pop", 1.0));
  source->SetClip(music);  // the same clip: nothing changes
  EXPECT_EQ(_null->GetActiveVoiceCount(), 2);
  source->SetClip(Clip("other", 5.0));
  EXPECT_EQ(_null->GetActiveVoiceCount(), 1);
  EXPECT_EQ(source->GetTime(), 0.0f);
  // The pop still runs, which is what keeps the source playing with its main sound gone.
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayWithAWarning) {
  AudioSource* source = MakeSource(Clip("music", 1.0));
  source->SetEnabled(false);
  Log::BeginCapture();
  source->Play();
  source->PlayOneShot(Clip("pop", 1.0));
  // The source is enabled again first, so the missing clip is the only reason left to refuse the
  // next call.
  source->SetEnabled(true);
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(_null->GetPlayed().empty());
  EXPECT_TRUE(Log::Contains("AudioSource \"Speaker\": cannot play while disabled"));
  EXPECT_TRUE(Log::Contains("AudioSource \"Speaker\": cannot play a one-shot while disabled"));
  EXPECT_TRUE(Log::Contains("AudioSource \"Speaker\": PlayOneShot without a clip"));
}

}  // namespace
