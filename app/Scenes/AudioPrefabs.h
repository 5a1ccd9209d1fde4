// Templates for sound: the persistent audio manager with its two channels, the parents'
// on/off buttons for them, and the click sound any button can take.
#pragma once
#include <memory>
#include <string>

#include "Core/Audio/ChannelType.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Merrowind {

struct TriggerSoundConfig;
class ButtonTriggerSound;

struct AudioPrefabs {
  /// Music player volume (0..1): the loop sits under the effects and spoken clips.
  static constexpr float MUSIC_VOLUME = 0.55f;

  /// The audio manager: a looping music channel that starts by itself and a sound channel.
  /// Persistent, one per run; a prefab for the splash's list of managers.
  static engine::GameObject* AudioManager(engine::Transform* parent);
  /// A round on/off button for one channel (a music note or a speaker, crossed out when off).
  static engine::Button* ToggleAudioButton(engine::Transform* parent, ChannelType type,
                                           engine::Vector2 anchor, engine::Vector2 pos);
  /// Gives button the soft click sound.
  static ButtonTriggerSound* AddClickSound(engine::Button* button);
  /// Gives button the interface sound with this name ("Click", "Pop", "Whoosh", ...).
  static ButtonTriggerSound* AddButtonSound(engine::Button* button, const std::string& name);
  /// The trigger config of an interface sound by name; nullptr with a warning when unknown.
  static std::shared_ptr<TriggerSoundConfig> Sound(const std::string& name);
};

}  // namespace Merrowind
