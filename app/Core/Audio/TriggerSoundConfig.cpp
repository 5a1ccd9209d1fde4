/*
 * Teaches the resource system to read these configs from JSON, then loads one by path; the clip it
 * names is loaded along with it.
 */
#include "Core/Audio/TriggerSoundConfig.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Merrowind {

std::shared_ptr<TriggerSoundConfig> TriggerSoundConfig::Load(std::string_view path) {
  static std::once_flag registered;
  // The reader must be known before the first Load below, and call_once registers it a single time
  // even with concurrent callers.
  std::call_once(registered, [] {
    engine::Resources::RegisterReader<TriggerSoundConfig>([](const nlohmann::json& j) {
      auto config = std::make_shared<TriggerSoundConfig>();
      config->id = j.value("id", std::string());
      const std::string clip = j.value("audioClip", std::string());
      if (!clip.empty()) config->audioClip = engine::Resources::Load<engine::AudioClip>(clip);
      // A config without a clip is still returned, with audioClip null.
      if (!config->audioClip) engine::Log::Warning("TriggerSoundConfig \"" + config->id + "\" has no clip");
      return config;
    });
  });
  return engine::Resources::Load<TriggerSoundConfig>(path);
}

}  // namespace Merrowind
