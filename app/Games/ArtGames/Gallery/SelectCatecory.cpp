/*
 * Builds the category pages in Awake, places the carousel in Start and handles the tap that leaves
 * the screen. Start relies on the pages already existing, because the remembered index is checked
 * against their count. A tap puts the page index and the category in the same preference store,
 * and the scene changes only after a delay.
 */
#include "Games/ArtGames/Gallery/SelectCatecory.h"

#include <string>

#include "Core/Scripts/Canvas/ClickBlocker.h"
#include "Games/ArtGames/Gallery/GalleryModule.h"
#include "Games/ArtGames/Gallery/PaintCons.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

void SelectCatecory::Awake() {
  if (!_carrousel) {
    auto found = engine::World::Current()->FindObjectsOfType<CarrouselGallery>();
    if (!found.empty()) _carrousel = found.front();
  }
  if (GalleryModule) GalleryModule->LoadLastGallery();
  _isChangingScene = false;
  InstantiateItems();
}

void SelectCatecory::InstantiateItems() {
  if (!_carrousel) return;
  _carrousel->Clean();
  if (!_categories) return;
  int index = 0;
  for (const auto& category : _categories->CategoryList) {
    if (!category) continue;
    CategoryItem* page = _carrousel->InstanceNewItem();
    if (!page) break;
    page->SetIndexValue(index);
    page->GetGameObject()->SetName("Page" + std::to_string(index));  // stable paths for scripts and tests
    if (auto* rt = page->GetGameObject()->GetComponent<engine::RectTransform>())
      rt->SetAnchoredPosition({_carrousel->PageX(index), 0.0f});
    page->SetGalleryItem(category);
    page->SetSelect(false);
    // The callback holds its own copies of the category pointer and the index, so each button
    // keeps the values of its page.
    if (engine::Button* btn = page->Btn())
      btn->onClick.Add([this, category, index] { OnClickButtonCategory(category, index); });
    // Counts only the pages made, so an empty list entry leaves no gap: entries A, null, B become
    // pages 0 and 1.
    ++index;
  }
}

int SelectCatecory::StartPage() const {
  const int stored = engine::PreferenceStore::Main().GetInt(PaintCons::PAINT_CURRENT_GALLERY_INDEX, 0);
  const int count = _carrousel ? _carrousel->Count() : 0;
  // With 4 pages a stored 3 is kept and a stored 4 gives 0, as does an empty carousel, where no
  // index is below the count.
  return stored >= 0 && stored < count ? stored : 0;
}

void SelectCatecory::Start() {
  if (!_carrousel) return;
  _carrousel->SetPositionByIndex(StartPage());
  _carrousel->CheckIfHaveToShowButtons();  // also with no page, which the step above skips
  _carrousel->InitPoints();
}

void SelectCatecory::OnClickButtonCategory(std::shared_ptr<CategoryData> category, int index) {
  if (_blockClicker) _blockClicker->BlockClick();
  // Once a change is under way a further tap stops here, before it can store another page or
  // schedule a second change.
  if (IsChangingScene() || !category) return;
  OnChangeScene();
  auto& prefs = engine::PreferenceStore::Main();
  prefs.SetInt(PaintCons::PAINT_CURRENT_GALLERY_INDEX, index);
  if (GalleryModule) {
    GalleryModule->idSelected = category->_id;
    GalleryModule->SaveGallery();  // writes the store, the page with it
  } else {
    prefs.Save();
  }
  Invoke([this] { ChangeToNextScene(); }, CHANGE_DELAY);
}

}  // namespace Merrowind::ArtGames
