#include "Games/SumaResta/Scripts/Sound/SoundController.h"

#include "Services/Localization/LocalizationManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"

namespace Merrowind::Pandelby::SumaResta {

using namespace engine;

void SoundController::Awake() {
  // Replaces the base's creation step: this game's player is reached through its own Instance.
  Instance = this;
  _numberSounds[0] = nullptr;
  for (int i = 1; i < NUMBER_SOUNDS; ++i) _numberSounds[static_cast<size_t>(i)] = LoadAudioByValue(std::to_string(i));
}

void SoundController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  BasicSoundController::OnDestroy();
}

std::shared_ptr<AudioClip> SoundController::LoadAudioByValue(const std::string& text) const {
  return Resources::Load<AudioClip>(std::string(PATH) + Korrin::Localization::LocalizationManager::GetCurrentLanguage() +
                                    "/" + text);
}

void SoundController::PlayNumber(int index) {
  if (index < 0 || index >= NUMBER_SOUNDS) return;
  AudioSource* source = _numbersAudioSource.Get();
  const auto& clip = _numberSounds[static_cast<size_t>(index)];
  if (!source || !clip) return;
  // The new count cuts the one still being said, so quick taps never talk over each other.
  source->SetLoop(false);
  source->SetClip(clip);
  source->Play();
}

void SoundController::PlayEffectAppleAppear() { PlayOnce(_effectSource.Get(), _appleAppear); }

void SoundController::PlayeEffectDropNumberInBox() { PlayOnce(_effectSource.Get(), _dropNumberInBox); }

}  // namespace Merrowind::Pandelby::SumaResta
