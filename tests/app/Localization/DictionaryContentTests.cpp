// Checks of the shipped language list and dictionaries against the built assets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Services/Localization/LanguagesAvailables.h"
#include "Services/Localization/LocalizationIds.h"
#include "Services/Localization/LocalizationManager.h"
#include "Services/Localization/LocalizationScriptable.h"
#include "Services/Localization/LocalizationSpritesIds.h"
#include "engine/image/CpuImage.h"
#include "engine/render/Assets.h"
#include "engine/resources/Resources.h"

using namespace Korrin::Localization;

namespace {

// Serves both as the expected content of the language list, order included, and as the parameters
// of the dictionary tests, so a language added here is checked in full.
const std::vector<std::string> LANGUAGES = {"English", "Spanish", "Portuguese",
                                            "French",  "German",  "Italian"};

// The reader is registered before each load, so a test can call this on its own, in any order.
std::shared_ptr<LocalizationScriptable> Dictionary(const std::string& language) {
  LocalizationScriptable::RegisterReader();
  return engine::Resources::Load<LocalizationScriptable>(LocalizationManager::LOCALIZATIONS_PATH + language);
}

// Gives lookup by id. Of a repeated id the last value would win; repeats are caught by the test
// that walks the list itself.
std::map<std::string, std::string> Texts(const LocalizationScriptable& d) {
  std::map<std::string, std::string> out;
  for (const auto& t : d.Localizations) out[t.id] = t.value;
  return out;
}

}  // namespace

TEST(ShippedLanguages, SixLanguagesInCyclingOrder) {
  LanguagesAvailables::RegisterReader();
  auto list = engine::Resources::Load<LanguagesAvailables>("Localization/Languages");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Languages, LANGUAGES);
}

class ShippedDictionary : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedDictionary, HoldsEveryIdOnceWithTextAndAnExistingPicture) {
  auto d = Dictionary(GetParam());
  ASSERT_NE(d, nullptr);
  std::set<std::string> seen;
  for (const auto& t : d->Localizations) {
    EXPECT_TRUE(seen.insert(t.id).second) << "duplicate text id " << t.id;
    EXPECT_FALSE(t.value.empty()) << t.id;
  }
  // Checks one direction only: every id known to the code must be in the dictionary, while an
  // additional entry in the data is accepted.
  for (LocalizationIds id : AllLocalizationIds())
    EXPECT_TRUE(seen.count(std::string(IdName(id)))) << IdName(id);
  // Texts and pictures are separate lists, so the same id may stand once in each.
  seen.clear();
  for (const auto& t : d->LocalizationsSprites) {
    EXPECT_TRUE(seen.insert(t.id).second) << "duplicate image id " << t.id;
    EXPECT_TRUE(engine::Assets::FileExists(engine::Assets::Resolve(t.value, ".png")))
        << t.id << " -> " << t.value;
  }
  for (LocalizationSpritesIds id : AllLocalizationSpritesIds()) {
    EXPECT_TRUE(seen.count(std::string(IdName(id)))) << IdName(id);
  }
}

TEST_P(ShippedDictionary, WordPicturesAreNeverCutAtTheirEdges) {
  auto d = Dictionary(GetParam());
  ASSERT_NE(d, nullptr);
  for (const auto& t : d->LocalizationsSprites) {
    // The share pictures are full-bleed cards; every other one is a word on a clear background.
    if (t.id == "ShareAppImage" || t.id == "ShareDrawBackground") continue;
    auto image = engine::CpuImage::LoadFile(engine::Assets::Resolve(t.value, ".png"));
    ASSERT_TRUE(image) << t.value;
    // Keeps the highest alpha found on the four border lines. Up to 8 is accepted as faint
    // smoothing; more means the word reaches the edge.
    int worst = 0;
    const int w = image->GetWidth(), h = image->GetHeight();
    // The unary plus turns each alpha value into an int, as std::max over a list needs one common
    // type.
    for (int x = 0; x < w; ++x)
      worst = std::max({worst, +image->GetPixel(x, 0).a, +image->GetPixel(x, h - 1).a});
    for (int y = 0; y < h; ++y)
      worst = std::max({worst, +image->GetPixel(0, y).a, +image->GetPixel(w - 1, y).a});
    EXPECT_LE(worst, 8) << t.id << " touches the edge of its picture (alpha " << worst << ")";
  }
}

TEST_P(ShippedDictionary, ComposedTextsKeepTheirPlacesAndNumberWordsDiffer) {
  auto d = Dictionary(GetParam());
  ASSERT_NE(d, nullptr);
  auto texts = Texts(*d);
  // A missing id reads as empty text here and so fails for want of the {0} place.
  EXPECT_NE(texts["Topos_CatchTheMole"].find("{0}"), std::string::npos);
  std::set<std::string> numbers;
  for (const char* n : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"})
    numbers.insert(texts[n]);
  // Nine entries remain only if no two number words are the same.
  EXPECT_EQ(numbers.size(), 9u);
}

// Names each run after its language; GoogleTest accepts only letters, digits and underscores
// there, which plain language names satisfy.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedDictionary, ::testing::ValuesIn(LANGUAGES),
                         [](const auto& info) { return info.param; });
