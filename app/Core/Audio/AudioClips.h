// Resource paths of the app's own sounds, made at build time from assets/Audio/sounds.json,
// and of the trigger configs that name them.
#pragma once
#include <array>

namespace Merrowind {

struct AudioClips {
  /// The background music loop of the menus.
  static constexpr const char* MENU_THEME = "Audio/Music/MenuTheme";
  /// Interface effects.
  static constexpr const char* CLICK = "Audio/UI/Click";
  static constexpr const char* POP = "Audio/UI/Pop";
  static constexpr const char* CHEER = "Audio/UI/Cheer";
  static constexpr const char* WHOOSH = "Audio/UI/Whoosh";
  static constexpr const char* TOGGLE = "Audio/UI/Toggle";
  static constexpr const char* RIGHT = "Audio/UI/Right";
  static constexpr const char* WRONG = "Audio/UI/Wrong";
  static constexpr const char* STICKER = "Audio/UI/Sticker";

  /// Every clip above, for checks that they were all built.
  static constexpr std::array<const char*, 9> ALL{MENU_THEME, CLICK, POP,   CHEER,  WHOOSH,
                                                  TOGGLE,     RIGHT, WRONG, STICKER};

  /// The trigger config (a TriggerSoundConfig data asset) of each interface effect: this folder + its name.
  static constexpr const char* TRIGGERS_FOLDER = "Audio/Triggers/";
};

}  // namespace Merrowind
