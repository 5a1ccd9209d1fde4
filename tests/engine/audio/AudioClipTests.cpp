/*
 * Checks what a clip reports once it is loaded from a file or from memory, and how a load fails.
 * The tests run twice, without an audio system and with the headless one, so name, length, rate
 * and channels must come out the same with no sound device at hand. Log capture starts before the
 * audio system and ends after it, so warnings can be counted.
 */
#include <gtest/gtest.h>

#include "TestSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

using engine::AudioClip;
using engine::AudioSystem;
using engine::Log;
using engine::LogLevel;
using namespace audiotest;

namespace {

class AudioClipTest : public ::testing::TestWithParam<bool> {
 protected:
  // Param: whether the headless audio system is open (false: no backend at all, as before boot).
  void SetUp() override {
    Log::BeginCapture();
    if (GetParam()) AudioSystem::Main().Init(true);
  }
  void TearDown() override {
    AudioSystem::Main().Shutdown();
    Log::EndCapture();
  }
  static int Warnings() {
    int n = 0;
    for (const auto& line : Log::Captured()) n += line.level == LogLevel::Warning;
    return n;
  }
  TempDir _dir;
};

TEST_P(AudioClipTest, LoadsAWavFileWithItsNameAndLength) {
  const std::string path = _dir.Write("door_knock.wav", MakeWav(1.5, 22050, 2));
  auto clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->GetName(), "door_knock");
  EXPECT_FLOAT_EQ(clip->GetLength(), 1.5f);
  EXPECT_EQ(clip->GetFrequency(), 22050);
  EXPECT_EQ(clip->GetChannels(), 2);
  // Samples are counted per channel: 1.5 s * 22050 Hz = 33075, not doubled for stereo.
  EXPECT_EQ(clip->GetSamples(), 33075);
  EXPECT_EQ(Warnings(), 0);
}

TEST_P(AudioClipTest, KeepsTheFileBytesOnlyWhileNoBackendCouldDecodeThem) {
  const auto bytes = MakeWav(0.25);
  auto clip = AudioClip::LoadFromMemory(bytes, "tick");
  ASSERT_NE(clip, nullptr);
  // Without any backend a device may still open later and need them; the null backend never will.
  EXPECT_EQ(clip->GetEncoded().size(), GetParam() ? 0u : bytes.size());
}

TEST_P(AudioClipTest, KnowsAnOggClipsLengthWithoutADevice) {
  // The last granule position gives the length: 110250 / 44100 = 2.5 s.
  const std::string path = _dir.Write("song.ogg", MakeOgg(VorbisIdPacket(2, 44100), {0, 44100, 110250}));
  auto clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->GetName(), "song");
  EXPECT_FLOAT_EQ(clip->GetLength(), 2.5f);
  EXPECT_EQ(clip->GetChannels(), 2);
}

TEST_P(AudioClipTest, RejectsGarbageAndMissingFilesWithAWarning) {
  std::vector<uint8_t> garbage(4096);
  // A fixed formula keeps the noise the same on each run; it starts 0, 138, 25, which matches
  // neither the RIFF nor the OggS tag.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7919 % 251);
  auto truncated = MakeWav(0.5);
  // 20 bytes hold the 12-byte RIFF header and the fmt chunk's 8-byte header, but none of its body.
  truncated.resize(20);
  struct Case {
    const char* name;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"random bytes", _dir.Write("noise.wav", garbage)},
      {"cut-off header", _dir.Write("cut.wav", truncated)},
      {"empty file", _dir.Write("empty.ogg", std::vector<uint8_t>{})},
      {"missing file", (_dir.Path() / "nowhere.wav").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Capture restarts for each case, so the count below covers this load alone.
    Log::BeginCapture();
    EXPECT_EQ(AudioClip::Load(c.path), nullptr);
    ASSERT_EQ(Warnings(), 1);
    const std::string& text = Log::Captured().back().text;
    // The warning must name the file, so its stem is searched for in the text.
    EXPECT_NE(text.find(std::filesystem::path(c.path).stem().string()), std::string::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioClipTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Headless" : "NoAudioSystem"; });

}  // namespace
