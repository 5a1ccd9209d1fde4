// Silences the background music while its scene is open, for games with music of their own.
// The game gives the music back with MuteMusic(false) before it leaves.
#pragma once
#include "engine/core/Component.h"

namespace Merrowind {

class MusicOffHere : public engine::Component {
public:
  /// Stops and mutes (true) or restarts (false) the music channels that are on, if there is an audio manager.
  void MuteMusic(bool mute);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  bool _muted = false;  // this scene still holds the music silent
};

}  // namespace Merrowind
