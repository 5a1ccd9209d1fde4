/*
 * Prepares the game menu in two steps: Awake settles which carousel to use, then Start hands each
 * page its games and opens the carousel. The stored last page and the session flag decide the
 * opening page, and the flag is cleared at the end.
 */
#include "Core/Scripts/GameSelection/SelectionMenu.h"

#include "Core/Scripts/GameSelection/CarrouselGamesItem.h"
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"

namespace Merrowind {

void SelectionMenu::Awake() {
  if (!IsActivated) return;
  if (!_carrousel) {
    // Falls back to the first carousel in the world when none was assigned.
    auto found = engine::World::Current()->FindObjectsOfType<CarrouselGames>();
    if (!found.empty()) _carrousel = found.front();
  }
  InstantiateItems();
}

void SelectionMenu::Start() {
  if (IsActivated) SetData();
}

int SelectionMenu::LastPage() const { return engine::PreferenceStore::Main().GetInt(SELECTION_MENU_LAST_PAGE, 0); }

bool SelectionMenu::ShouldShowSlide() const { return engine::PreferenceStore::Main().GetInt(NEW_SESSION, 0) == 1; }

void SelectionMenu::SetData() {
  if (!_carrousel) return;
  _carrousel->Items = {};
  // More groups than pages cannot be shown; the extra groups are left out rather than
  // reading past the pages.
  const size_t pages = std::min(gameDataGroups.size(), carrouselPages.size());
  for (size_t i = 0; i < pages; ++i) {
    CarrouselGamesItem* page = carrouselPages[i];
    // Set before the buttons are bound, because a click stores IndexPage as the last page.
    page->IndexPage = static_cast<int>(i);
    page->SetIndexValue(static_cast<int>(i));
    page->gamesData = gameDataGroups[i].gameDataList;
    page->UpdateDataInButtons();
    _carrousel->Items.push_back(page);
  }
  const int count = _carrousel->Count();
  const int last = LastPage();
  // A stored page that no longer exists falls back to the first: 5 with 3 pages opens page 0.
  int start = last >= 0 && last < count ? last : 0;
  const bool showSlide = ShouldShowSlide();
  // The tutorial starts from the far end, page 2 of 3, overriding the stored page.
  if (showSlide) start = count - 1;
  _carrousel->SetPositionByIndex(start);
  _carrousel->CheckIfHaveToShowButtons();  // also with no page at all, when the step above had none to select
  _carrousel->InitPoints();
  SetActiveSlide(showSlide);
  // Must come after ShouldShowSlide has been read, or the tutorial would never appear.
  SetSession();
}

void SelectionMenu::SetActiveSlide(bool active) {
  if (_tutorialController) _tutorialController->GetGameObject()->SetActive(active);
}

void SelectionMenu::SetSession() {
  auto& prefs = engine::PreferenceStore::Main();
  prefs.SetInt(NEW_SESSION, 0);
  prefs.Save();
}

}  // namespace Merrowind
