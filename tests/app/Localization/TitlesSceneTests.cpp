// The language button and the localised pictures on a real scene, with the shipped assets.
#include <gtest/gtest.h>

#include "Scenes/LocalizationPrefabs.h"
#include "Services/Localization/LocalizationManager.h"
#include "engine/app/TestHost.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"

using namespace Korrin::Localization;
using engine::TestHost;

namespace {

void OpenTitles(TestHost& host) {
  host.Start([] {
    // The manager comes first, so that the scene's localizers already find it when they wake
    // during the load.
    engine::Instantiate(Merrowind::LocalizationPrefabs::LocalizationManager);
    engine::World::Current()->LoadSceneNow("Sandbox/Titles");
  });
}

// The path must exist, because the result of Find is used unchecked. A missing Image or sprite
// gives a readable marker, which then fails the name search without a crash.
std::string SpriteOf(TestHost& host, const std::string& path) {
  auto* image = host.Find(path)->GetComponent<engine::Image>();
  return image && image->sprite ? image->sprite->GetName() : std::string("<none>");
}

}  // namespace

TEST(TitlesScene, StartsInTheDeviceLanguageAndTheFlagButtonStepsThroughAll) {
  TestHost::Options options;
  options.lang = "French";
  TestHost host(options);
  OpenTitles(host);
  ASSERT_NE(LocalizationManager::Instance, nullptr);
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "French");
  const std::string flag = "Canvas/LanguageButton";
  EXPECT_NE(SpriteOf(host, flag).find("French/FlagImage"), std::string::npos) << SpriteOf(host, flag);
  EXPECT_NE(SpriteOf(host, "Canvas/Titles/Game_Title_Piano").find("French/"), std::string::npos);

  // The order of the shipped language list, beginning after French. Six presses go once round the
  // ring and end on French again, so the wrap past the last entry is covered too.
  const std::vector<std::string> after = {"German", "Italian", "English", "Spanish", "Portuguese", "French"};
  for (const std::string& language : after) {
    ASSERT_TRUE(host.TapObject(flag));
    host.Step();
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), language);
    EXPECT_EQ(engine::PreferenceStore::Main().GetString(LocalizationManager::LANGUAGE_PLAYERPREF), language);
    EXPECT_NE(SpriteOf(host, flag).find(language + "/FlagImage"), std::string::npos) << SpriteOf(host, flag);
    EXPECT_NE(SpriteOf(host, "Canvas/Titles/Game_Title_Piano").find(language + "/"), std::string::npos);
  }
  // Checked after the full round, so a dictionary or picture missing in any of the six languages
  // shows up here.
  EXPECT_FALSE(host.Logged("Not found translation"));
  EXPECT_FALSE(host.Logged("localization fail"));
}
