/*
 * Builds a tool's record from JSON, resolving its look and pictures through the resource loader as
 * it goes. Registration covers both record kinds, since reading a tool can trigger loading a
 * config.
 */
#include "Games/ArtGames/Draw/ToolData.h"

#include <nlohmann/json.hpp>

#include "Games/ArtGames/Draw/ToolConfig.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

namespace {
// Returns null for a missing, non-text or empty entry, so the loader is only asked for non-empty
// paths.
std::shared_ptr<engine::Sprite> SpriteAt(const nlohmann::json& j, const char* key) {
  if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty()) return nullptr;
  return engine::Resources::Load<engine::Sprite>(j[key].get<std::string>());
}
}  // namespace

std::shared_ptr<ToolData> ToolData::FromJson(const nlohmann::json& j) {
  auto d = std::make_shared<ToolData>();
  d->_type = ParseEnumTools(j.value("_type", "Crayon")).value_or(EnumTools::Crayon);
  if (j.contains("_config")) {
    const auto& c = j["_config"];
    d->_config =
        c.is_string() ? engine::Resources::Load<ToolConfig>(c.get<std::string>()) : ToolConfig::FromJson(c);
  }
  // Catches both an absent "_config" and a path that loaded nothing, so the result always has a
  // config.
  if (!d->_config) d->_config = std::make_shared<ToolConfig>();
  d->_spriteBack = SpriteAt(j, "_spriteBack");
  d->_spriteFront = SpriteAt(j, "_spriteFront");
  d->_spriteToolSelectorBack = SpriteAt(j, "_spriteToolSelectorBack");
  d->_spriteToolSelectorFront = SpriteAt(j, "_spriteToolSelectorFront");
  return d;
}

void ToolData::RegisterReader() {
  // Goes first so that a "_config" given as a path has its reader by the time tool data can be
  // loaded.
  ToolConfig::RegisterReader();
  static const bool registered = [] {
    engine::Resources::RegisterReader<ToolData>(&ToolData::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Merrowind::ArtGames
