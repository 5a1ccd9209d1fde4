/*
 * Checks the spoken letters and numbers of six languages, from their names down to how they sound.
 * The alphabets are spelled out here on their own and compared with what SpokenClips lists, then
 * turned into paths of built .ogg files. Those files are loaded once through the engine's
 * resources and once decoded straight with stb_vorbis, whose samples give peak, loudness and
 * length. The last two tests need the built assets folder. The define limits the stb include to
 * declarations, so the decoder's code has to be linked in from elsewhere.
 */
#define STB_VORBIS_HEADER_ONLY
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Games/SumaResta/Scripts/Sound/SpokenClips.h"
#include "engine/app/TestHost.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"

using namespace Merrowind;

namespace {

/// A built clip decoded to 16-bit mono-or-more samples, interleaved.
struct Decoded {
  int channels = 0;
  int rate = 0;
  std::vector<short> samples;
  size_t Frames() const { return channels ? samples.size() / channels : 0; }
  double Seconds() const { return rate ? double(Frames()) / rate : 0.0; }
  // from and to count frames, so both are multiplied by the channel count to index samples, and to
  // is capped at the clip's end. Samples widen to int before abs, as 32768 does not fit a short; a
  // sample of -32768 gives a peak of 1.0, and an empty range gives 0.
  double Peak(size_t from, size_t to) const {
    int peak = 0;
    for (size_t i = from * channels; i < std::min(to, Frames()) * channels; ++i)
      peak = std::max(peak, std::abs(int(samples[i])));
    return peak / 32768.0;
  }
  double Rms() const {
    double sum = 0;
    for (short s : samples) sum += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size()) / 32768.0;
  }
};

// A file that cannot be decoded leaves samples empty, so Frames() is 0 and the caller can test for
// that. The buffer comes from the decoder's malloc and is freed here after copying; freeing null
// does nothing.
Decoded Decode(const std::string& file) {
  Decoded d;
  short* data = nullptr;
  const int frames = stb_vorbis_decode_filename(file.c_str(), &d.channels, &d.rate, &data);
  if (frames > 0 && data) d.samples.assign(data, data + size_t(frames) * d.channels);
  free(data);
  return d;
}

double Db(double v) { return v > 0 ? 20.0 * std::log10(v) : -200.0; }

const std::vector<std::string> LANGUAGES{"English", "Spanish", "Portuguese", "French", "German", "Italian"};

/// What the letters game can ask for: the alphabet of the language, Ñ only in Spanish.
std::vector<std::string> AlphabetOf(const std::string& language) {
  const std::string spanish = "A B C D E F G H I J K L M N \xC3\x91 O P Q R S T U V W X Y Z";
  const std::string other = "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z";
  std::vector<std::string> out;
  std::string word;
  // A word is stored when a space follows it, so the added space is what keeps the final Z.
  // Splitting at spaces also holds the two UTF-8 bytes of Ñ together.
  for (char c : (language == "Spanish" ? spanish : other) + " ") {
    if (c == ' ') {
      out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return out;
}

/// Every clip a learning game can ask for in language: its letters and the numbers 1 to 20.
std::vector<std::string> ClipNames(const std::string& language) {
  std::vector<std::string> names = AlphabetOf(language);
  for (int i = 1; i <= 20; ++i) names.push_back(std::to_string(i));
  return names;
}

std::string BuiltFile(const std::string& language, const std::string& name) {
  return engine::Paths::Main().GetAssetsFolder() + "/" + SpokenClips::ClipPath(language, name) + ".ogg";
}

}  // namespace

TEST(SpokenClips, TheSharedListsMatchWhatTheLettersAndNumbersGamesOffer) {
  EXPECT_EQ(SpokenClips::Letters("Spanish"), AlphabetOf("Spanish"));
  EXPECT_EQ(SpokenClips::Letters("Spanish").size(), 27u);
  for (const char* language : {"English", "French", "German", "Italian", "Portuguese"})
    EXPECT_EQ(SpokenClips::Letters(language), AlphabetOf(language)) << language;
  EXPECT_EQ(SpokenClips::Numbers().front(), "1");
  EXPECT_EQ(SpokenClips::Numbers().back(), "20");
  EXPECT_EQ(SpokenClips::ClipPath("Spanish", "\xC3\x91"), "SoundLocalization/NumerosLetras/Spanish/\xC3\x91");
}

TEST(SpokenClips, EveryLanguageOfferedHasAClipForEveryLetterAndNumber) {
  engine::TestHost host;  // resources read from the built asset folder
  auto list = engine::Resources::LoadJson("Localization/Languages");
  ASSERT_TRUE(list.has_value()) << "build the assets target";
  std::vector<std::string> offered = (*list)["Languages"].get<std::vector<std::string>>();
  // Sorted on both sides, so the order in the file is free while a language missing from or added
  // to either list fails.
  std::sort(offered.begin(), offered.end());
  std::vector<std::string> expected = LANGUAGES;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(offered, expected) << "a new language needs its spoken clips";

  for (const std::string& language : LANGUAGES) {
    for (const std::string& name : ClipNames(language)) {
      SCOPED_TRACE(language + "/" + name);
      ASSERT_TRUE(std::filesystem::exists(BuiltFile(language, name))) << "build the assets target";
      // Loaded the way the games load it, by resource path (UTF-8 names included).
      auto clip = engine::Resources::Load<engine::AudioClip>(SpokenClips::ClipPath(language, name));
      ASSERT_NE(clip, nullptr);
      EXPECT_GT(clip->GetLength(), 0.1f);
    }
  }
}

TEST(SpokenClips, EachClipIsAudibleTrimmedAndShort) {
  for (const std::string& language : LANGUAGES) {
    for (const std::string& name : ClipNames(language)) {
      SCOPED_TRACE(language + "/" + name);
      Decoded d = Decode(BuiltFile(language, name));
      ASSERT_GT(d.Frames(), 0u) << "does not decode";
      // Frames per millisecond, cut to a whole number: 44100 Hz gives 44, so 60 * ms is 2640
      // frames.
      const size_t ms = size_t(d.rate) / 1000;
      const double peak = d.Peak(0, d.Frames());
      EXPECT_GT(Db(peak), -4.0) << "normalised";
      EXPECT_GT(Db(d.Rms()), -30.0) << "not silent";
      EXPECT_GT(d.Seconds(), 0.15);
      EXPECT_LT(d.Seconds(), 2.5) << "a letter or number, not a sentence";
      // Spoken at once when asked for: no silent lead-in, no silent tail.
      EXPECT_GT(Db(d.Peak(0, 60 * ms)), -40.0) << "silence before the word";
      EXPECT_GT(Db(d.Peak(d.Frames() - 120 * ms, d.Frames())), -50.0) << "silence after the word";
      // And eased in, so it does not click.
      EXPECT_LT(d.Peak(0, ms / 2), peak * 0.5);
    }
  }
}
