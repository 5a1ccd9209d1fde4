// An authored sticker set: the ordered sticker pictures of one StampType. A JSON data asset
// ({"_sprites": [sprite paths]}); the drawing module carries the set in use.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {
class Sprite;
}

namespace Merrowind::ArtGames {

class StampsSprites {
public:
  std::vector<std::shared_ptr<engine::Sprite>> _sprites;

  static std::shared_ptr<StampsSprites> FromJson(const nlohmann::json& j);
  /// Makes sticker sets loadable with Resources::Load (idempotent).
  static void RegisterReader();
};

}  // namespace Merrowind::ArtGames
