// The persistent keeper of the current language: picks it at start (stored choice, else the
// device's language, else the first offered), loads that language's dictionary, answers text and
// image look-ups by id, and refreshes what is on screen when the language changes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace Korrin::Localization {

class LanguagesAvailables;

/// One per run; survives scene loads. A second copy destroys its own object when created.
class LocalizationManager : public engine::Component {
public:
  /// Preference key (string) of the language chosen through a change; absent until then.
  static constexpr const char* LANGUAGE_PLAYERPREF = "CURRENTLANG";
  /// Resource folder of the language list ("Localization/Languages").
  static constexpr const char* LANGUAGE_RESOURCES = "Localization/";
  /// Resource folder of the dictionaries, one per language name.
  static constexpr const char* LOCALIZATIONS_PATH = "Localization/Dictionaries/";
  /// What a look-up of an unknown id answers, and what is logged for an unknown image id.
  static constexpr const char* NOT_FOUND_TRANSLATION = "Not found translation";
  /// The language answered when neither a manager nor a language list is there.
  static constexpr const char* FALLBACK_LANGUAGE = "English";

  /// The single manager of the run, or nullptr.
  static inline LocalizationManager* Instance = nullptr;

  /// The name of the current language.
  std::string CurrentLanguage;
  /// The offered languages (nullptr when the list could not be loaded).
  std::shared_ptr<LanguagesAvailables> languagesList;
  /// Position of CurrentLanguage in the list; -1 when it is not there.
  int32_t indexCurrentLanguage = -1;
  /// Raised after the language button changed the language.
  engine::Event<> OnUpdateLanguage;

  /// Moves to the next language of the list (after the last, the first), applies it and
  /// raises OnUpdateLanguage.
  void ChangeToNextLanguage();
  /// Switches to a language of the list by name; an unknown name changes nothing. Keeps the
  /// index as it was and raises nothing.
  void ChangeLanguage(const std::string& language);
  /// The text for id in the current language, or "Not found translation".
  std::string FindTextForId(const std::string& id) const;
  /// The picture for id in the current language, or nullptr (logging "Not found translation").
  std::shared_ptr<engine::Sprite> FindImageForId(const std::string& id) const;
  /// The current language of the manager; without one, the first offered language ("English").
  static std::string GetCurrentLanguage();
  /// indexCurrentLanguage.
  int32_t GetCurrentIndex() const { return indexCurrentLanguage; }
  /// The current language's texts by id.
  const std::unordered_map<std::string, std::string>& CurrentDictionary() const { return _currentDictionary; }
  /// The current language's pictures by id.
  const std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>& CurrentImageDictionary() const {
    return _currentImageDictionary;
  }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void Initialize();
  void LoadDictionaries();
  void ApplyLanguage();
  void RefreshLocalized();

  std::unordered_map<std::string, std::string> _currentDictionary;
  std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> _currentImageDictionary;
};

}  // namespace Korrin::Localization
