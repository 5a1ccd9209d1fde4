/*
 * Chooses the current language, keeps its texts and pictures in two maps and pushes changes to the
 * screen. Awake claims the single Instance and initialises it: language list first, then the
 * language, then its dictionaries. Both ways of changing language set CurrentLanguage and then go
 * through ApplyLanguage, which stores the choice, reloads the maps and refreshes the visible
 * components. Look-ups read only the maps, so they answer from whichever dictionary last loaded.
 */
#include "Services/Localization/LocalizationManager.h"

#include <algorithm>

#include "Services/Localization/ILocalized.h"
#include "Services/Localization/LanguagesAvailables.h"
#include "Services/Localization/LocalizationScriptable.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"

namespace Korrin::Localization {
namespace {

std::shared_ptr<LanguagesAvailables> LoadLanguageList() {
  LanguagesAvailables::RegisterReader();
  return engine::Resources::Load<LanguagesAvailables>(std::string(LocalizationManager::LANGUAGE_RESOURCES) +
                                                      "Languages");
}

// A null list holds nothing, so callers need not check whether the list loaded.
bool Holds(const LanguagesAvailables* list, const std::string& language) {
  return list && std::find(list->Languages.begin(), list->Languages.end(), language) != list->Languages.end();
}

std::string FirstOf(const LanguagesAvailables* list) {
  return list && !list->Languages.empty() ? list->Languages.front() : LocalizationManager::FALLBACK_LANGUAGE;
}

}  // namespace

void LocalizationManager::Awake() {
  // A later copy leaves before touching Instance or loading anything, so the first manager keeps
  // its state.
  if (Instance && Instance != this) {
    engine::Destroy(GetGameObject());
    return;
  }
  if (Instance != this) {
    Instance = this;
    Initialize();
  }
  engine::DontDestroyOnLoad(GetGameObject());
}

void LocalizationManager::OnDestroy() {
  // A duplicate also passes through here when destroyed; the test keeps it from clearing the
  // pointer to the live manager.
  if (Instance == this) Instance = nullptr;
}

void LocalizationManager::Initialize() {
  languagesList = LoadLanguageList();
  // A stored name is taken without looking it up in the list; only the device's language is
  // checked against it.
  CurrentLanguage = engine::PreferenceStore::Main().GetString(LANGUAGE_PLAYERPREF, "");
  if (CurrentLanguage.empty()) {
    // Found afresh at each start until a change is made, so it is not stored.
    const std::string device = engine::SystemLanguage::Get();
    CurrentLanguage = Holds(languagesList.get(), device) ? device : FirstOf(languagesList.get());
  }
  // With -1 left in place, the next step through the languages starts at entry 0.
  indexCurrentLanguage = -1;
  if (languagesList) {
    const auto& names = languagesList->Languages;
    auto it = std::find(names.begin(), names.end(), CurrentLanguage);
    if (it != names.end()) indexCurrentLanguage = static_cast<int32_t>(it - names.begin());
  }
  LoadDictionaries();
}

void LocalizationManager::LoadDictionaries() {
  LocalizationScriptable::RegisterReader();
  auto dictionary = engine::Resources::Load<LocalizationScriptable>(LOCALIZATIONS_PATH + CurrentLanguage);
  // Returning before the maps are replaced leaves the previous texts and pictures in use; at start
  // that means empty maps.
  if (!dictionary) {
    engine::Log::Warning("localization fail");
    return;
  }
  std::unordered_map<std::string, std::string> texts;
  texts.reserve(dictionary->Localizations.size());
  // emplace ignores an id already present, so the first of two records with the same id wins.
  for (const Translation& t : dictionary->Localizations) texts.emplace(t.id, t.value);
  // Only this language's pictures are held: the previous ones go with the old map.
  std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> images;
  images.reserve(dictionary->LocalizationsSprites.size());
  for (const TranslationSprites& t : dictionary->LocalizationsSprites) {
    images.emplace(t.id, engine::Resources::Load<engine::Sprite>(t.value));
  }
  // Both maps are built in full before either member is replaced.
  _currentDictionary = std::move(texts);
  _currentImageDictionary = std::move(images);
}

void LocalizationManager::ApplyLanguage() {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
  prefs.SetString(LANGUAGE_PLAYERPREF, CurrentLanguage);
  prefs.Save();
  // The maps must be reloaded before the refresh, because the components fetch their resource from
  // them at once.
  LoadDictionaries();
  RefreshLocalized();
}

void LocalizationManager::RefreshLocalized() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  // Hidden ones are skipped: they refresh themselves when next shown.
  for (engine::Component* c : world->FindObjectsOfType<engine::Component>()) {
    if (!c->IsActiveAndEnabled()) continue;
    // ILocalized is not an engine component type, so every component is fetched and tested for the
    // interface.
    if (auto* localized = dynamic_cast<ILocalized*>(c)) localized->SetLocalizedResource();
  }
}

void LocalizationManager::ChangeToNextLanguage() {
  if (!languagesList || languagesList->Languages.empty()) return;
  const auto count = static_cast<int32_t>(languagesList->Languages.size());
  indexCurrentLanguage += 1;
  // With three languages, index 2 becomes 3 and wraps to 0, while -1 becomes 0 directly.
  if (indexCurrentLanguage >= count || indexCurrentLanguage < 0) indexCurrentLanguage = 0;
  CurrentLanguage = languagesList->Languages[static_cast<size_t>(indexCurrentLanguage)];
  ApplyLanguage();
  // Raised last, so listeners find the new language stored and its refresh done.
  OnUpdateLanguage.Raise();
}

void LocalizationManager::ChangeLanguage(const std::string& language) {
  if (!Holds(languagesList.get(), language)) return;
  CurrentLanguage = language;
  ApplyLanguage();
}

std::string LocalizationManager::FindTextForId(const std::string& id) const {
  auto it = _currentDictionary.find(id);
  return it != _currentDictionary.end() ? it->second : NOT_FOUND_TRANSLATION;
}

std::shared_ptr<engine::Sprite> LocalizationManager::FindImageForId(const std::string& id) const {
  auto it = _currentImageDictionary.find(id);
  if (it == _currentImageDictionary.end()) {
    engine::Log::Warning(NOT_FOUND_TRANSLATION);
    return nullptr;
  }
  return it->second;
}

std::string LocalizationManager::GetCurrentLanguage() {
  if (Instance) return Instance->CurrentLanguage;
  // Callers build clip paths from the answer, so it must name a language that has them.
  return FirstOf(LoadLanguageList().get());
}

}  // namespace Korrin::Localization
