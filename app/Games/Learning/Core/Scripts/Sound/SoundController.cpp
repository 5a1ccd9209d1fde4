/*
 * Loads spoken values by language and plays them on one source, with the right and wrong effects
 * on another. LoadCurrentAudioByValue must run before PlayAnswer, which replays the stored clip.
 */
#include "Games/Learning/Core/Scripts/Sound/SoundController.h"

#include "Services/Localization/LocalizationManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Merrowind::Learning {

std::string SoundController::ClipPath(const std::string& nameValue) {
  // For language "es" and value "7" this gives "SoundLocalization/NumerosLetras/es/7".
  return std::string(PATH) + Korrin::Localization::LocalizationManager::GetCurrentLanguage() + "/" + nameValue;
}

void SoundController::LoadCurrentAudioByValue(const std::string& nameValue) {
  const std::string path = ClipPath(nameValue);
  engine::Log::Info(path);
  _currentValueAudio = engine::Resources::Load<engine::AudioClip>(path);
}

void SoundController::PlayValue(const std::string& nameValue) {
  // Leaves _currentValueAudio alone, so PlayAnswer still speaks the stage's value after another
  // one was dragged.
  PlayOnce(_answerAudioSource.Get(), engine::Resources::Load<engine::AudioClip>(ClipPath(nameValue)));
}

// The clip keeps the language it was loaded in until the next load.
void SoundController::PlayAnswer() { PlayOnce(_answerAudioSource.Get(), _currentValueAudio); }

void SoundController::PlayCorrect() { PlayOnce(_gameAudioSource.Get(), _soundCorrect); }

void SoundController::PlayIncorrect() { PlayOnce(_gameAudioSource.Get(), _soundIncorrect); }

void SoundController::PlayOnce(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
  // A missing clip is silence, not a warning per stage: the loader already said it once.
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace Merrowind::Learning
