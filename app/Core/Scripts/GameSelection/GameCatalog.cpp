/*
 * Loads the game assets named in the catalog, drops those that cannot be played, and cuts the rest
 * into pages.
 */
#include "Core/Scripts/GameSelection/GameCatalog.h"

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace Merrowind {

std::vector<std::shared_ptr<GameScriptable>> GameCatalog::Playable(bool sandbox) {
  std::vector<std::shared_ptr<GameScriptable>> out;
  auto catalog = engine::Resources::LoadJson(CATALOG);
  // A missing or malformed catalog gives an empty menu rather than an error.
  if (!catalog || !catalog->is_object()) return out;
  auto add = [&out](const nlohmann::json& names) {
    if (!names.is_array()) return;
    for (const auto& name : names) {
      if (!name.is_string()) continue;
      auto game = engine::Resources::Load<GameScriptable>(GAMES + name.get<std::string>());
      // Entries that fail to load or lack a scene are skipped without leaving a gap, so later
      // games move up.
      if (game && engine::World::HasScene(game->MainScene)) out.push_back(game);
    }
  };
  add(catalog->value("games", nlohmann::json::array()));
  if (sandbox) add(catalog->value("sandbox", nlohmann::json::array()));
  return out;
}

std::vector<GameDataGroup> GameCatalog::Pages(const std::vector<std::shared_ptr<GameScriptable>>& games,
                                              int perPage) {
  std::vector<GameDataGroup> pages;
  if (perPage <= 0) return pages;
  for (size_t i = 0; i < games.size(); ++i) {
    // Opens a page at every multiple of perPage: 9 games by 4 open at 0, 4 and 8, giving 4, 4 and
    // 1.
    if (i % static_cast<size_t>(perPage) == 0) pages.emplace_back();
    pages.back().gameDataList.push_back(games[i]);
  }
  return pages;
}

bool GameCatalog::SandboxRequested() {
  const char* v = std::getenv("PANDELBY_SANDBOX");
  return v && std::strcmp(v, "1") == 0;
}

}  // namespace Merrowind
