/*
 * Reads one category entry from JSON. An absent or unknown id falls back to Free, and without a
 * sprite path the picture stays null and nothing is loaded.
 */
#include "Games/ArtGames/Gallery/CategoryData.h"

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

std::shared_ptr<CategoryData> CategoryData::FromJson(const nlohmann::json& j) {
  auto d = std::make_shared<CategoryData>();
  d->_id = ParseCategoryIds(j.value("_id", "Free")).value_or(CategoryIds::Free);
  const std::string sprite = j.value("_sprite", "");
  if (!sprite.empty()) d->_sprite = engine::Resources::Load<engine::Sprite>(sprite);
  return d;
}

}  // namespace Merrowind::ArtGames
