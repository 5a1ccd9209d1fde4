/*
 * Passes the config's clip on even when it is null; only a missing config or manager stops it.
 */
#include "Core/Audio/TriggerSound.h"

#include "Core/Audio/AudioManager.h"

namespace Merrowind {

void TriggerSound::PlaySound() {
  if (!AudioManager::Instance || !_sound) return;
  AudioManager::Instance->TriggerSound(_sound->audioClip);
}

}  // namespace Merrowind
