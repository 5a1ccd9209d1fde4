// Builds the two listen-and-match scenes on the 1920x1080 canvas: egg, stars, answer box, answer
// buttons and the drag copy, the tutorial hand, the celebration, the back button and the hooks.
#pragma once
#include <memory>
#include <string>

#include "Services/Ads/EventsToShowAds.h"

namespace Merrowind::Learning {

class GameSetup;
class LearningLetrasManager;
class LearningNumbersManager;

/// What differs between scenes built by LearningPrefabs.
struct LearningSceneOptions {
  /// Data asset of the game's setup; setup, when set, is used instead (checks use it).
  std::string setupAsset;
  std::shared_ptr<const GameSetup> setup;
  /// Preference key counting the visits that showed the tutorial.
  std::string firstTimeKey;
  Korrin::Ads::EventsToShowAds adEvent = Korrin::Ads::EventsToShowAds::OpenScene;
  /// The game's analytics name.
  std::string gameName;
};

struct LearningPrefabs {
  /// Scene names, and the first-time keys of their tutorials.
  static constexpr const char* LETRAS_SCENE = "Letras";
  static constexpr const char* NUMEROS_SCENE = "Numeros";
  static constexpr const char* LETRAS_FIRST_TIME = "LetrasFirstTime";
  static constexpr const char* NUMEROS_FIRST_TIME = "NumerosFirstTime";
  /// Answer buttons of a scene.
  static constexpr int BUTTONS = 4;
  /// Icons of the counting display (the largest number taught).
  static constexpr int ICONS = 20;

  /// The letters scene's options as the game ships.
  static LearningSceneOptions LetrasOptions();
  /// The numbers scene's options as the game ships.
  static LearningSceneOptions NumerosOptions();
  /// Builds the letters scene.
  static LearningLetrasManager* Letras(const LearningSceneOptions& options);
  /// Builds the numbers scene.
  static LearningNumbersManager* Numbers(const LearningSceneOptions& options);
};

}  // namespace Merrowind::Learning
