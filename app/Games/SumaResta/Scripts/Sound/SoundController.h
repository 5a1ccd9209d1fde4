// The apples game's sound player: the spoken numbers 1 to 20 in the current language, the
// apple-appears and number-dropped effects, and the answer sounds of its base.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "Games/SumaResta/Scripts/Sound/BasicSoundController.h"

namespace Merrowind::Pandelby::SumaResta {

class SoundController : public Merrowind::BasicSoundController {
public:
  static inline SoundController* Instance = nullptr;
  /// The resource folder of the spoken numbers' language folders.
  static constexpr const char* PATH = "SoundLocalization/NumerosLetras/";
  /// How many number clips there are: index = number, 0 stays empty.
  static constexpr int NUMBER_SOUNDS = 21;

  /// Scene data: the player of the spoken numbers.
  engine::Ref<engine::AudioSource> _numbersAudioSource;
  /// The spoken numbers, loaded when created (nullptr where a clip is missing).
  std::array<std::shared_ptr<engine::AudioClip>, NUMBER_SOUNDS> _numberSounds{};
  /// Scene data: the effects.
  std::shared_ptr<engine::AudioClip> _dropNumberInBox;
  std::shared_ptr<engine::AudioClip> _appleAppear;

  /// The clip at PATH + current language + "/" + text, or nullptr.
  std::shared_ptr<engine::AudioClip> LoadAudioByValue(const std::string& text) const;
  /// Says the number index (0..20) once; nothing for other numbers or a missing clip.
  void PlayNumber(int index);
  /// Plays the apple-appears effect once.
  void PlayEffectAppleAppear();
  /// Plays the number-dropped effect once.
  void PlayeEffectDropNumberInBox();

protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Merrowind::Pandelby::SumaResta
