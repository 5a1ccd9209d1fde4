/*
 * Binds one page's games to its button slots by index and records the page when one of those
 * buttons is clicked.
 */
#include "Core/Scripts/GameSelection/CarrouselGamesItem.h"

#include "Core/Scripts/GameSelection/SelectGameButton.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"

namespace Merrowind {

void CarrouselGamesItem::UpdateDataInButtons() {
  for (size_t k = 0; k < Items.size(); ++k) {
    SelectGameButton* slot = Items[k];
    if (!slot) continue;
    if (k < gamesData.size() && gamesData[k]) {
      if (slot->Btn()) slot->Btn()->onClick.Add(this, &CarrouselGamesItem::OnChangeScene);
      slot->SetData(*gamesData[k]);
      slot->ShowButton();
      // Each filled slot goes to the front in turn, so the order ends reversed: slots 0, 1, 2
      // finish as 2, 1, 0.
      slot->PutMeFirst();
    } else {
      slot->Hide();
    }
  }
}

void CarrouselGamesItem::OnChangeScene() {
  auto& prefs = engine::PreferenceStore::Main();
  prefs.SetInt(SELECTION_MENU_LAST_PAGE, IndexPage);
  prefs.Save();  // the page and the played flag must outlive a kill during the curtain
}

}  // namespace Merrowind
