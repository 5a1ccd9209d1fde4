/*
 * Turns a game's JSON into a GameScriptable and registers that reader with the resource system,
 * which is how the catalog can load games by path. Scene and title are required; the picture and
 * the new flag are optional.
 */
#include "Core/Scripts/GameSelection/GameScriptable.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace Merrowind {

std::shared_ptr<GameScriptable> GameScriptable::FromJson(const nlohmann::json& j) {
  if (!j.is_object() || !j.contains("MainScene") || !j["MainScene"].is_string() || !j.contains("TitleImageId") ||
      !j["TitleImageId"].is_string())
    return nullptr;
  auto game = std::make_shared<GameScriptable>();
  game->MainScene = j["MainScene"].get<std::string>();
  const std::string titleName = j["TitleImageId"].get<std::string>();
  std::optional<Korrin::Localization::LocalizationSpritesIds> title;
  for (auto id : Korrin::Localization::AllLocalizationSpritesIds())
    if (Korrin::Localization::IdName(id) == titleName) title = id;
  // A title name matching no known id rejects the whole game, so no button appears with a wrong
  // title.
  if (!title) {
    engine::Log::Warning("Unknown title image id " + j["TitleImageId"].get<std::string>());
    return nullptr;
  }
  game->TitleImageId = *title;
  if (j.contains("SpriteButton") && j["SpriteButton"].is_string())
    game->SpriteButton = engine::Resources::Load<engine::Sprite>(j["SpriteButton"].get<std::string>());
  game->NewInThisVersion = j.value("NewInThisVersion", false);
  return game;
}

namespace {
// The comma expression exists for its side effect: registration runs during static initialization,
// and the constant just holds true.
const bool g_readerRegistered = (engine::Resources::RegisterReader<GameScriptable>(&GameScriptable::FromJson), true);
}

}  // namespace Merrowind
