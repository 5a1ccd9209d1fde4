/*
 * Reads a sticker set from JSON by loading a sprite for each path, in order, and registers that
 * reader with the resource system.
 */
#include "Games/ArtGames/Draw/StampsSprites.h"

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

std::shared_ptr<StampsSprites> StampsSprites::FromJson(const nlohmann::json& j) {
  auto s = std::make_shared<StampsSprites>();
  // A missing or non-array list gives an empty set. Entries that are not strings are skipped, so
  // the stickers after them move up one index.
  if (j.contains("_sprites") && j["_sprites"].is_array())
    for (const auto& path : j["_sprites"])
      if (path.is_string())
        s->_sprites.push_back(engine::Resources::Load<engine::Sprite>(path.get<std::string>()));
  return s;
}

void StampsSprites::RegisterReader() {
  static const bool registered = [] {
    engine::Resources::RegisterReader<StampsSprites>(&StampsSprites::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Merrowind::ArtGames
