// The sounds of a learning scene: the right and wrong answer effects and the spoken values,
// loaded per language from the clip folder. A clip that is not there plays nothing.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Merrowind::Learning {

class SoundController : public engine::Component {
public:
  /// Folder of the spoken values: PATH + language + "/" + value text.
  static constexpr const char* PATH = "SoundLocalization/NumerosLetras/";

  /// Scene data: the player of the effects and the player of the spoken values.
  engine::Ref<engine::AudioSource> _gameAudioSource;
  engine::Ref<engine::AudioSource> _answerAudioSource;
  /// Scene data: the right and wrong answer effects.
  std::shared_ptr<engine::AudioClip> _soundCorrect;
  std::shared_ptr<engine::AudioClip> _soundIncorrect;
  /// The spoken current value, loaded at each stage.
  std::shared_ptr<engine::AudioClip> _currentValueAudio;

  /// The resource path of a spoken value in the current language.
  static std::string ClipPath(const std::string& nameValue);
  /// Loads the spoken clip of nameValue as the current value's (logs its path).
  void LoadCurrentAudioByValue(const std::string& nameValue);
  /// Speaks nameValue once.
  void PlayValue(const std::string& nameValue);
  /// Speaks the current value once.
  void PlayAnswer();
  /// Plays the right-answer effect once.
  void PlayCorrect();
  /// Plays the wrong-answer effect once.
  void PlayIncorrect();

private:
  static void PlayOnce(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace Merrowind::Learning
