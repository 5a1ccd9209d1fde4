// One game of the menu: its scene, its button picture, its title image and whether it is new
// in this version. A data asset at "GameSelection/Games/<name>".
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Services/Localization/LocalizationSpritesIds.h"

namespace engine {
class Sprite;
}

namespace Merrowind {

struct GameScriptable {
  std::string MainScene;
  std::shared_ptr<engine::Sprite> SpriteButton;
  Korrin::Localization::LocalizationSpritesIds TitleImageId{};
  bool NewInThisVersion = false;

  /// Reads the asset; nullptr when a field is missing or of the wrong kind.
  static std::shared_ptr<GameScriptable> FromJson(const nlohmann::json& j);
};

/// The games of one page, in order.
struct GameDataGroup {
  std::vector<std::shared_ptr<GameScriptable>> gameDataList;
};

}  // namespace Merrowind
