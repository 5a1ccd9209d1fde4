// The game menu's manager: fills the pages with their games, opens on the right page (the last
// one with the swipe tutorial on the first visit of a launch) and closes the launch's first visit.
#pragma once
#include <vector>

#include "Core/Scripts/Carrousel/CarrouselManager.h"
#include "Core/Scripts/GameSelection/CarrouselGames.h"
#include "Core/Scripts/GameSelection/GameScriptable.h"

namespace Merrowind {

class CarrouselGamesItem;

class SelectionMenu : public CarrouselManager<CarrouselGames> {
public:
  static constexpr const char* SELECTION_MENU_LAST_PAGE = "SelectionMenuLastPageNew";
  static constexpr const char* NEW_SESSION = "New_Session";

  /// Any component on the swipe tutorial's object; the object is shown when the tutorial is due.
  engine::Component* _tutorialController = nullptr;
  /// When false the menu does nothing.
  bool IsActivated = true;
  /// The pages already placed in the scene.
  std::vector<CarrouselGamesItem*> carrouselPages;
  /// One group of games per page.
  std::vector<GameDataGroup> gameDataGroups;

  int LastPage() const;
  /// Fills the carousel and opens it on the start page.
  void SetData();
  /// True on the first menu visit of a launch.
  bool ShouldShowSlide() const;
  void SetActiveSlide(bool active);
  /// Marks the launch's first visit as done, written at once.
  void SetSession();
  /// The pages are already in the scene.
  void InstantiateItems() override {}

protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Merrowind
