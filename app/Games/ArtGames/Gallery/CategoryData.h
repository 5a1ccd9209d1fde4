// One entry of the category carousel: which category it opens and the picture its page shows.
// A JSON data asset; the label comes from the category's text id at run time.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "Games/ArtGames/Draw/CategoryIds.h"

namespace engine {
class Sprite;
}

namespace Merrowind::ArtGames {

class CategoryData {
public:
  CategoryIds _id = CategoryIds::Free;
  std::shared_ptr<engine::Sprite> _sprite;

  /// Reads {"_id": "Sea", "_sprite": sprite path}.
  static std::shared_ptr<CategoryData> FromJson(const nlohmann::json& j);
};

}  // namespace Merrowind::ArtGames
