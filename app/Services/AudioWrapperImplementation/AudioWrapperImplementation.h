// The sound checker a game puts on its own object: reads the stored sound setting each time,
// so it answers the same with or without an audio manager.
#pragma once
#include "Services/AudioWrapper/ISoundChecker.h"
#include "engine/core/Component.h"

namespace Merrowind {

class AudioWrapperImplementation : public engine::Component, public ISoundChecker {
public:
  /// The preference key of the sound setting (1 = on, the default).
  static constexpr const char* SOUND_SETTING = "SoundSetting";

  /// True unless the sound setting is stored as off.
  bool IsSoundsOn() const override;
};

}  // namespace Merrowind
