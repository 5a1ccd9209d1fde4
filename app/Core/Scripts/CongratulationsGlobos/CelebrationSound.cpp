/*
 * Plays one-shot effects behind checks made on each call, so a changed sound setting applies from
 * the next effect; stored values other than 1 mute.
 */
#include "Core/Scripts/CongratulationsGlobos/CelebrationSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/PreferenceStore.h"

namespace Merrowind {

bool CelebrationSound::IsOn() { return engine::PreferenceStore::Main().GetInt(SOUND_SETTING, 1) == 1; }

void CelebrationSound::Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
  if (!source || !clip || !source->IsActiveAndEnabled() || !IsOn()) return;
  source->PlayOneShot(clip);
}

}  // namespace Merrowind
