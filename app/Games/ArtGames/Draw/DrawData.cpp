/*
 * Builds a DrawData from JSON and registers that builder with Resources. Missing or unknown
 * category and sticker names fall back to Free and Drawing, and an empty sprite path leaves Sprite
 * null.
 */
#include "Games/ArtGames/Draw/DrawData.h"

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

std::shared_ptr<DrawData> DrawData::FromJson(const nlohmann::json& j) {
  auto d = std::make_shared<DrawData>();
  d->Id = j.value("Id", "");
  d->Category = ParseCategoryIds(j.value("Category", "Free")).value_or(CategoryIds::Free);
  d->TypeStamps = ParseStampType(j.value("TypeStamps", "Drawing")).value_or(StampType::Drawing);
  const std::string sprite = j.value("Sprite", "");
  if (!sprite.empty()) d->Sprite = engine::Resources::Load<engine::Sprite>(sprite);
  return d;
}

void DrawData::RegisterReader() {
  // The static local runs its lambda on the first call only, so later calls register nothing
  // again.
  static const bool registered = [] {
    engine::Resources::RegisterReader<DrawData>(&DrawData::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Merrowind::ArtGames
