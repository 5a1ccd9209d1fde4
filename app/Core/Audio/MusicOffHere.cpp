#include "Core/Audio/MusicOffHere.h"

#include "Core/Audio/AudioManager.h"

namespace Merrowind {

void MusicOffHere::Awake() { MuteMusic(true); }

void MusicOffHere::OnDestroy() {
  // A scene left by any other road than the game's own back button still gives the music back.
  if (_muted) MuteMusic(false);
}

void MusicOffHere::MuteMusic(bool mute) {
  AudioManager* manager = AudioManager::Instance;
  if (!manager || manager->IsDestroying()) return;
  manager->MuteMusic(mute);
  _muted = mute;
}

}  // namespace Merrowind
