// One picture to draw on: its id (naming its saved files), category, sticker set and page
// picture, plus slots for the last saved drawing and its thumbnail, filled by saving and galleries.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Games/ArtGames/Draw/CategoryIds.h"
#include "Games/ArtGames/Draw/StampType.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Merrowind::ArtGames {

class DrawData {
public:
  /// Unique within its gallery.
  std::string Id;
  CategoryIds Category = CategoryIds::Free;
  StampType TypeStamps = StampType::Drawing;
  /// The uncoloured picture.
  std::shared_ptr<engine::Sprite> Sprite;
  std::shared_ptr<engine::Texture> SavedTexture;
  std::shared_ptr<engine::Sprite> SavedSprite;
  std::shared_ptr<engine::Texture> SavedMinTexture;
  std::shared_ptr<engine::Sprite> SavedMinSprite;

  /// Reads {"Id", "Category": "Sea", "TypeStamps": "Sea", "Sprite": sprite path}.
  static std::shared_ptr<DrawData> FromJson(const nlohmann::json& j);
  /// Makes pictures loadable with Resources::Load (idempotent).
  static void RegisterReader();
};

}  // namespace Merrowind::ArtGames
