// A named interface sound, authored as a data asset ({"id": "Click", "audioClip": "Audio/UI/Click"})
// and played through TriggerSound components.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace Merrowind {

struct TriggerSoundConfig {
  std::string id;
  std::shared_ptr<engine::AudioClip> audioClip;

  /// Loads the data asset at path (no extension); nullptr with a logged warning when missing.
  static std::shared_ptr<TriggerSoundConfig> Load(std::string_view path);
};

}  // namespace Merrowind
