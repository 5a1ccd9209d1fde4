// A component that plays its configured interface sound on the audio manager's sound channel,
// and does nothing when the run has no audio manager.
#pragma once
#include <memory>

#include "Core/Audio/TriggerSoundConfig.h"
#include "engine/core/Component.h"

namespace Merrowind {

class TriggerSound : public engine::Component {
public:
  /// Scene data: the sound to play.
  std::shared_ptr<TriggerSoundConfig> _sound;

  /// Plays the sound through the audio manager, if there is one.
  void PlaySound();
};

}  // namespace Merrowind
