/*
 * Plays a game's answer sounds, indexed effects and clips that depend on the language. Start loads
 * one clip for each name, in the language current at that moment, so a later language change
 * doesn't alter _soundsLoads. Playback goes through PlayOnce, which ignores a missing source or
 * clip, so a bad index or an absent file gives silence.
 */
#include "Games/SumaResta/Scripts/Sound/BasicSoundController.h"

#include "Services/Localization/LocalizationManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"

namespace Merrowind {

using namespace engine;

void BasicSoundController::Awake() {
  Instance = this;
  _soundsLoads.clear();
}

void BasicSoundController::Start() {
  // Empty entries keep the indices in step with the names.
  for (const std::string& name : _filesNamesToSearch) _soundsLoads.push_back(LoadAudioFromName(name));
}

void BasicSoundController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::shared_ptr<AudioClip> BasicSoundController::GetAudioClipFromEffects(int index) const {
  if (index < 0 || index >= static_cast<int>(_effects.size())) return nullptr;
  return _effects[static_cast<size_t>(index)];
}

void BasicSoundController::PlayOnce(AudioSource* source, const std::shared_ptr<AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

void BasicSoundController::PlayError() { PlayOnce(_gameAudioSource.Get(), _soundIncorrect); }

void BasicSoundController::PlayCorrect() { PlayOnce(_gameAudioSource.Get(), _soundCorrect); }

void BasicSoundController::PlayEffectByIndex(int index) { PlayOnce(_effectSource.Get(), GetAudioClipFromEffects(index)); }

std::shared_ptr<AudioClip> BasicSoundController::LoadAudioFromName(const std::string& nameValue) const {
  // With Path "Audio/", language "es" and name "uno" this loads "Audio/es/uno".
  return Resources::Load<AudioClip>(Path + Korrin::Localization::LocalizationManager::GetCurrentLanguage() + "/" +
                                    nameValue);
}

void BasicSoundController::PlaySoundOfListByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(_soundsLoads.size())) return;
  PlayOnce(_gameAudioSource.Get(), _soundsLoads[static_cast<size_t>(index)]);
}

void BasicSoundController::PlaySoundOfListByIndexWithDelay(int index, float time) {
  // The lambda captures nothing and takes its values as parameters, which are copied into the
  // coroutine's frame. Captures would belong to the temporary lambda, which is gone by the time
  // the wait ends.
  StartCoroutine([](BasicSoundController* self, int i, float seconds) -> Routine {
    co_await Wait(seconds);
    // The index is checked only now, so a request made before Start still plays if the clips have
    // been loaded meanwhile.
    self->PlaySoundOfListByIndex(i);
  }(this, index, time));
}

}  // namespace Merrowind
