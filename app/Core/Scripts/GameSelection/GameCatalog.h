// The menu's games in their authored order ("GameSelection/Catalog"), cut into pages. A game
// whose scene is not in this build is left out, so the menu never offers a dead button.
#pragma once
#include <string>
#include <vector>

#include "Core/Scripts/GameSelection/GameScriptable.h"

namespace Merrowind {

struct GameCatalog {
  static constexpr const char* CATALOG = "GameSelection/Catalog";
  static constexpr const char* GAMES = "GameSelection/Games/";
  /// Game buttons on one page.
  static constexpr int SLOTS_PER_PAGE = 4;

  /// The playable games in menu order; with sandbox, the developer's sandbox entries too.
  static std::vector<std::shared_ptr<GameScriptable>> Playable(bool sandbox);
  /// The games cut into pages of perPage, in order; no empty page.
  static std::vector<GameDataGroup> Pages(const std::vector<std::shared_ptr<GameScriptable>>& games, int perPage);
  /// True when the environment asks the menu to offer the sandbox scenes (PANDELBY_SANDBOX=1).
  static bool SandboxRequested();
};

}  // namespace Merrowind
