/*
 * Measures the built sound files themselves, so the assets must be built first. Two tests decode
 * them with stb_vorbis and check level, length, fades and the theme's loop on the raw samples; the
 * other two load them through the engine. The macro limits stb_vorbis to its declarations, so its
 * implementation has to be linked in.
 */
#define STB_VORBIS_HEADER_ONLY
#include <gtest/gtest.h>
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Audio/AudioClips.h"
#include "Core/Audio/TriggerSoundConfig.h"
#include "Scenes/AudioPrefabs.h"
#include "engine/app/TestHost.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

using namespace Merrowind;

namespace {

/// A built clip decoded to 16-bit samples, interleaved.
struct Decoded {
  int channels = 0;
  int rate = 0;
  std::vector<short> samples;
  size_t Frames() const { return channels ? samples.size() / channels : 0; }
  double Seconds() const { return rate ? static_cast<double>(Frames()) / rate : 0.0; }
  /// Largest absolute sample in frames [from, to), 0..1.
  double Peak(size_t from, size_t to) const {
    int peak = 0;
    // Frames become indexes into interleaved samples: for stereo, frames 0 to 22 cover samples 0
    // to 43. The end is capped at the clip's length.
    for (size_t i = from * channels; i < std::min(to, Frames()) * channels; ++i)
      peak = std::max(peak, std::abs(int(samples[i])));
    // The most negative sample, -32768, gives exactly 1.0.
    return peak / 32768.0;
  }
  double Rms() const {
    double sum = 0;
    for (short s : samples) sum += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size()) / 32768.0;
  }
};

Decoded Decode(const std::string& file) {
  Decoded d;
  short* data = nullptr;
  const int frames = stb_vorbis_decode_filename(file.c_str(), &d.channels, &d.rate, &data);
  // The decoder returns frames per channel, hence the multiplication, and a negative number on
  // failure. A failed decode leaves samples empty, which Frames() reports as 0.
  if (frames > 0 && data) d.samples.assign(data, data + size_t(frames) * d.channels);
  // The decoder allocates with malloc; freeing null after a failure does nothing.
  free(data);
  return d;
}

double Db(double v) { return v > 0 ? 20.0 * std::log10(v) : -200.0; }

std::string BuiltFile(const char* path) {
  return engine::Paths::Main().GetAssetsFolder() + "/" + path + ".ogg";
}

}  // namespace

TEST(BuiltSounds, EveryClipTheAppUsesIsBuiltAudibleAndEasesIn) {
  for (const char* path : AudioClips::ALL) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(std::filesystem::exists(BuiltFile(path))) << "build the assets target";
    Decoded d = Decode(BuiltFile(path));
    ASSERT_GT(d.Frames(), 0u);
    EXPECT_EQ(d.rate, 44100);
    const double peak = d.Peak(0, d.Frames());
    // The two limits allow peaks between about 0.60 and 0.84 of full scale.
    EXPECT_GT(Db(peak), -4.5) << "normalised to about -3 dBFS";
    EXPECT_LT(Db(peak), -1.5);
    EXPECT_GT(Db(d.Rms()), -30.0) << "not silent";
    if (std::string(path) == AudioClips::MENU_THEME) continue;  // a loop starts mid-phrase
    EXPECT_LT(d.Seconds(), 3.5) << "interface sounds stay short";
    // At 44100 frames a second, 22 frames last about 0.5 ms.
    EXPECT_LT(d.Peak(0, 22), peak * 0.5) << "the first half millisecond must fade in, not click";
    EXPECT_LT(d.Peak(d.Frames() - 22, d.Frames()), peak * 0.5) << "and it must fade out";
  }
}

TEST(BuiltSounds, TheMenuThemeLoopsWithoutASeam) {
  Decoded d = Decode(BuiltFile(AudioClips::MENU_THEME));
  // Asserted, because the indexing below is fixed to two interleaved channels.
  ASSERT_EQ(d.channels, 2);
  EXPECT_GE(d.Seconds(), 30.0);
  EXPECT_LE(d.Seconds(), 60.0);
  // The step from the last frame back to the first must look like any other step of the music.
  std::vector<int> steps;
  for (size_t i = 0; i + 1 < d.Frames(); ++i)
    steps.push_back(std::abs(d.samples[(i + 1) * 2] - d.samples[i * 2]));
  // Puts the 99th percentile in place without a full sort: of 1000 steps, the one at index 990.
  // Taking the maximum instead would let one rare jump in the music excuse an equally large seam.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  const int typical = steps[steps.size() * 99 / 100];
  for (int c = 0; c < 2; ++c) {
    const int seam = std::abs(d.samples[c] - d.samples[(d.Frames() - 1) * 2 + c]);
    EXPECT_LE(seam, typical) << "channel " << c;
  }
  // And the music must not stop for breath: no tenth of a second near silence, the seam included.
  const size_t tenth = 4410;
  // Windows of 0.1 s advance by half their length, starting at frames 0, 2205, 4410 and so on, so
  // any quiet stretch of 0.15 s fills at least one of them.
  for (size_t from = 0; from + tenth <= d.Frames(); from += tenth / 2) {
    ASSERT_GT(Db(d.Peak(from, from + tenth)), -40.0) << "quiet at " << double(from) / d.rate << " s";
  }
}

TEST(BuiltSounds, EveryInterfaceTriggerNamesABuiltClip) {
  engine::TestHost host;  // resources read from the built asset folder
  for (const char* name : {"Click", "Pop", "Cheer", "Whoosh", "Toggle", "Right", "Wrong", "Sticker"}) {
    SCOPED_TRACE(name);
    auto config = AudioPrefabs::Sound(name);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->id, name);
    ASSERT_NE(config->audioClip, nullptr);
    EXPECT_EQ(config->audioClip->GetName(), name);
    EXPECT_GT(config->audioClip->GetLength(), 0.03f);
  }
}

TEST(BuiltSounds, EveryClipDecodesOnTheSoundDeviceWithTheLengthItsHeadersGive) {
  // The final 0 keeps a driver already set in the environment. SDL's dummy driver needs no sound
  // hardware, and the variable must be set before Init.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Collected before Init, to compare with what the same clips report once the audio system runs.
  std::vector<float> headerLengths;
  for (const char* path : AudioClips::ALL) {
    auto clip = engine::AudioClip::Load(BuiltFile(path));
    ASSERT_NE(clip, nullptr) << path;
    headerLengths.push_back(clip->GetLength());
  }
  engine::Log::BeginCapture();
  engine::AudioSystem::Main().Init(false);
  // The checks below are about the mixer backend, so the test stops if Init chose another.
  ASSERT_NE(dynamic_cast<engine::MixerAudioBackend*>(engine::AudioSystem::Main().GetBackend()), nullptr);
  for (size_t i = 0; i < AudioClips::ALL.size(); ++i) {
    auto clip = engine::AudioClip::Load(BuiltFile(AudioClips::ALL[i]));
    ASSERT_NE(clip, nullptr) << AudioClips::ALL[i];
    EXPECT_NE(clip->GetDecoded(), nullptr) << AudioClips::ALL[i];
    EXPECT_NEAR(clip->GetLength(), headerLengths[i], 0.01f) << AudioClips::ALL[i];
  }
  engine::AudioSystem::Main().Shutdown();
  engine::Log::EndCapture();
}
