// Plays a celebration effect on a source when the parent has sound effects on; a missing
// clip or source is skipped, so a build without sounds still celebrates silently.
#pragma once
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Merrowind {

struct CelebrationSound {
  /// The preference that switches sound effects (1 = on, the default).
  static constexpr const char* SOUND_SETTING = "SoundSetting";

  /// True when the stored sound setting is 1 (or unset).
  static bool IsOn();
  /// Plays clip once on source when both exist and sound is on.
  static void Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace Merrowind
