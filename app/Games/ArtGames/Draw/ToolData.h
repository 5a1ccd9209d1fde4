// The authored record of one tool: its kind, its look (ToolConfig) and the four pictures the
// tool bars draw it with. A JSON data asset; the tool manager builds its tools from these.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "Games/ArtGames/Draw/EnumTools.h"

namespace engine {
class Sprite;
}

namespace Merrowind::ArtGames {

class ToolConfig;

class ToolData {
public:
  EnumTools _type = EnumTools::Crayon;
  std::shared_ptr<ToolConfig> _config;
  std::shared_ptr<engine::Sprite> _spriteBack;
  std::shared_ptr<engine::Sprite> _spriteFront;
  std::shared_ptr<engine::Sprite> _spriteToolSelectorBack;
  std::shared_ptr<engine::Sprite> _spriteToolSelectorFront;

  /// Reads {"_type": "Crayon", "_config": config path or inline config, "_spriteBack": path, ...}.
  static std::shared_ptr<ToolData> FromJson(const nlohmann::json& j);
  /// Makes tool data (and tool configs) loadable with Resources::Load (idempotent).
  static void RegisterReader();
};

}  // namespace Merrowind::ArtGames
