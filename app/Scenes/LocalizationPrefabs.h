// Templates for languages: the persistent localisation manager and the round button that
// shows the current language's flag and steps to the next language when tapped.
#pragma once
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Merrowind {

struct LocalizationPrefabs {
  /// Size of the language button, canvas units (a round button like the sound toggles).
  static constexpr float LANGUAGE_BUTTON_SIZE = 160.0f;

  /// The localisation manager: persistent, one per run; a prefab for the splash's list of managers.
  static engine::GameObject* LocalizationManager(engine::Transform* parent);
  /// The change-language button: the flag of the current language in a round frame.
  static engine::Button* LanguageButton(engine::Transform* parent, engine::Vector2 anchor,
                                        engine::Vector2 pos);
};

}  // namespace Merrowind
