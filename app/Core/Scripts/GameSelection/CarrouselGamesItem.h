// One page of the game menu: its button slots and the games they show.
#pragma once
#include <memory>
#include <vector>

#include "Core/Scripts/Carrousel/CarrouselItem.h"
#include "Core/Scripts/GameSelection/GameScriptable.h"

namespace Merrowind {

class SelectGameButton;

class CarrouselGamesItem : public CarrouselItem {
public:
  static constexpr const char* SELECTION_MENU_LAST_PAGE = "SelectionMenuLastPageNew";

  /// The button slots of the page, in order.
  std::vector<SelectGameButton*> Items;
  std::vector<std::shared_ptr<GameScriptable>> gamesData;
  int IndexPage = 0;

  /// Shows the page's games in its slots and hides the slots left over.
  void UpdateDataInButtons();
  /// Remembers this page as the one the last game was started from.
  void OnChangeScene();
};

}  // namespace Merrowind
