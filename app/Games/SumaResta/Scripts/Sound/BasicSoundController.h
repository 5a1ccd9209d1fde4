// A game scene's sound player: the right and wrong answer sounds, a list of effects by index,
// and clips loaded by name for the current language from a resource folder. What plays when is
// the game's business; the clips themselves are scene data.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Merrowind {

class BasicSoundController : public engine::Component {
public:
  /// The scene's sound player, set when created (games with their own subclass leave it unset).
  static inline BasicSoundController* Instance = nullptr;

  /// Scene data: the player of the answer sounds and spoken clips, and the one of effects.
  engine::Ref<engine::AudioSource> _gameAudioSource;
  engine::Ref<engine::AudioSource> _effectSource;
  std::shared_ptr<engine::AudioClip> _soundIncorrect;
  std::shared_ptr<engine::AudioClip> _soundCorrect;
  std::vector<std::shared_ptr<engine::AudioClip>> _effects;
  /// The clips of _filesNamesToSearch, loaded on the first frame in list order (nullptr where missing).
  std::vector<std::shared_ptr<engine::AudioClip>> _soundsLoads;
  /// Scene data: the resource folder of the language folders (ends in a slash).
  std::string Path;
  /// Scene data: the clip names to load for the current language.
  std::vector<std::string> _filesNamesToSearch;

  /// _effects[index], or nullptr outside the list.
  std::shared_ptr<engine::AudioClip> GetAudioClipFromEffects(int index) const;
  /// Plays the wrong-answer sound once.
  void PlayError();
  /// Plays the right-answer sound once.
  void PlayCorrect();
  /// Plays _effects[index] once on the effect player (nothing outside the list).
  void PlayEffectByIndex(int index);
  /// The clip at Path + current language + "/" + nameValue, or nullptr when missing.
  std::shared_ptr<engine::AudioClip> LoadAudioFromName(const std::string& nameValue) const;
  /// Plays the loaded clip at index once; nothing when there is none there.
  void PlaySoundOfListByIndex(int index);
  /// PlaySoundOfListByIndex(index) after time seconds.
  void PlaySoundOfListByIndexWithDelay(int index, float time);

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Plays clip once on source when both are there.
  static void PlayOnce(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace Merrowind
