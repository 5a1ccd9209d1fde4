// A World with a small language set of its own: a temporary asset folder holding a language
// list and dictionaries written by the test, a preference store saved to a file there, and a
// chosen device language. Everything is put back when the test ends.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Services/Localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/image/CpuImage.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Assets.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"

class LocalizationWorld : public ::testing::Test {
protected:
  LocalizationWorld() {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("pandelby-l10n-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Localization" / "Dictionaries");
    previousRoot = engine::Assets::GetRoot();
    engine::Assets::SetRoot(dir.string());
    engine::Resources::Clear();
    engine::SpriteCache::Clear();
    prefs.Open(PrefsFile());
    engine::PreferenceStore::SetMain(&prefs);
    engine::Log::SetEcho(false);
    engine::Log::BeginCapture();
    world = std::make_unique<engine::World>();
  }
  ~LocalizationWorld() override {
    world.reset();
    engine::Log::EndCapture();
    engine::Log::SetEcho(true);
    engine::PreferenceStore::SetMain(nullptr);
    engine::SystemLanguage::SetOverride("");
    engine::Assets::SetRoot(previousRoot);
    engine::Resources::Clear();
    engine::SpriteCache::Clear();
    std::filesystem::remove_all(dir);
  }

  std::string PrefsFile() const { return (dir / "prefs.json").string(); }

  void WriteJson(const std::string& resourcePath, const nlohmann::json& j) {
    std::ofstream(dir / (resourcePath + ".json")) << j.dump(2);
  }
  void WriteLanguages(const std::vector<std::string>& names) {
    WriteJson("Localization/Languages", {{"Languages", names}});
  }
  /// A dictionary whose texts are "<id>:<language>" for each id, and one 4x4 picture per image id.
  void WriteDictionary(const std::string& language, const std::vector<std::string>& textIds,
                       const std::vector<std::string>& imageIds) {
    nlohmann::json texts = nlohmann::json::array(), images = nlohmann::json::array();
    for (const auto& id : textIds) texts.push_back({{"id", id}, {"value", id + ":" + language}});
    for (const auto& id : imageIds) {
      const std::string path = "Pictures/" + language + "/" + id;
      std::filesystem::create_directories(dir / "Pictures" / language);
      engine::CpuImage(4, 4, {200, 100, 50, 255}).SavePng((dir / (path + ".png")).string());
      images.push_back({{"id", id}, {"value", path}});
    }
    WriteJson("Localization/Dictionaries/" + language,
              {{"labelName", language}, {"Localizations", texts}, {"LocalizationsSprites", images}});
  }
  /// English, Spanish and German offered; German has no dictionary.
  void WriteStandardSet() {
    WriteLanguages({"English", "Spanish", "German"});
    for (const char* language : {"English", "Spanish"})
      WriteDictionary(language, {"Yes", "No", "Welcome"}, {"FlagImage"});
  }

  /// Creates the manager as the splash does and returns it.
  Korrin::Localization::LocalizationManager* StartManager() {
    auto* go = engine::GameObject::Create("LocalizationManager");
    return go->AddComponent<Korrin::Localization::LocalizationManager>();
  }
  /// Ends the run and starts a new one on the same preference file, as a relaunch does.
  void Relaunch() {
    world.reset();
    engine::Resources::Clear();
    prefs.Open(PrefsFile());
    world = std::make_unique<engine::World>();
  }
  std::string StoredLanguage() const {
    engine::PreferenceStore onDisk;
    onDisk.Open(PrefsFile());
    return onDisk.GetString(Korrin::Localization::LocalizationManager::LANGUAGE_PLAYERPREF, "<absent>");
  }

  std::filesystem::path dir;
  std::string previousRoot;
  engine::PreferenceStore prefs;
  std::unique_ptr<engine::World> world;
};
