/*
 * Runs the gallery screen from loading to choice. Awake loads the data, creates the pages and then
 * fills them; Start opens the remembered page, relying on the page count Awake worked out. A
 * tapped slot comes back through OnSelectDraw, which stores the page, passes the picture on and
 * changes scene after a delay.
 */
#include "Games/ArtGames/Gallery/GalleryManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Scripts/Canvas/ClickBlocker.h"
#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Gallery/GalleryData.h"
#include "Games/ArtGames/Gallery/GalleryModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

void GalleryManager::Awake() {
  Instance = this;
  if (galleryModule) {
    galleryModule->LoadLastGallery();
    galleryModule->LoadGallery();
    // Saved thumbnails are filled into the gallery's pictures, so this follows the loading of the
    // gallery.
    galleryModule->LoadSaveDraws();
  }
  if (!_carrousel) {
    auto found = engine::World::Current()->FindObjectsOfType<CarrouselDraws>();
    if (!found.empty()) _carrousel = found.front();
  }
  _isChangingScene = false;
  // Pages have to exist before SetInformation, which walks the carousel's items to fill them.
  InstantiateItems();
  SetInformation();
}

void GalleryManager::OnDestroy() {
  // Clears the pointer only if it still refers to this manager, so a newer one that has replaced
  // it stays registered.
  if (Instance == this) Instance = nullptr;
}

void GalleryManager::InstantiateItems() {
  if (!_carrousel) return;
  _carrousel->Clean();
  const auto gallery = galleryModule ? galleryModule->GalleryData : nullptr;
  _totalDraws = gallery ? static_cast<int>(gallery->Draws.size()) : 0;
  // A page size of zero or less counts as 1, which keeps the division below valid.
  const int perPage = std::max(1, _maxPerPage);
  // Rounds up so that a part-filled page is counted: 13 pictures at six a page give (13 + 5) / 6 =
  // 3 pages, and no pictures give 0.
  _totalItems = (_totalDraws + perPage - 1) / perPage;
  for (int i = 0; i < _totalItems; ++i) {
    CarrouselDrawGalleryItem* page = _carrousel->InstanceNewItem();
    if (!page) break;
    page->SetIndexValue(i);
    page->GetGameObject()->SetName("Page" + std::to_string(i));  // stable paths for scripts and tests
    if (auto* rt = page->GetGameObject()->GetComponent<engine::RectTransform>())
      rt->SetAnchoredPosition({_carrousel->PageX(i), 0.0f});
  }
}

void GalleryManager::SetInformation() {
  if (!_carrousel || !galleryModule || !galleryModule->GalleryData) return;
  const auto& gallery = *galleryModule->GalleryData;
  const auto& draws = gallery.Draws;
  const size_t perPage = static_cast<size_t>(std::max(1, _maxPerPage));
  for (size_t k = 0; k < _carrousel->Items.size(); ++k) {
    // Page k takes the pictures from first up to, but not including, last. With 13 pictures and
    // six a page, page 2 gets 12 to 13, a single picture. Clamping both ends keeps the iterators
    // in range even for a page beyond the pictures, which gets an empty list.
    const size_t first = std::min(draws.size(), k * perPage);
    const size_t last = std::min(draws.size(), first + perPage);
    std::vector<std::shared_ptr<engine::Sprite>> previews;
    // Previews are collected from the page's first picture, so they line up with the slots and not
    // with the whole gallery.
    for (size_t i = first; i < last; ++i) previews.push_back(gallery.PreviewOf(i));
    _carrousel->Items[k]->SetDatas(
        std::vector<std::shared_ptr<DrawData>>(draws.begin() + first, draws.begin() + last), previews);
  }
}

int GalleryManager::LastPage() const { return engine::PreferenceStore::Main().GetInt(GALLERY_LAST_PAGE, 0); }

void GalleryManager::CleanLastPage() {
  auto& prefs = engine::PreferenceStore::Main();
  prefs.SetInt(GALLERY_LAST_PAGE, 0);
  prefs.Save();
}

void GalleryManager::Start() {
  if (!_carrousel) return;
  const int last = LastPage();
  // A stored page this gallery does not have (another category, a damaged store) opens page 0.
  _carrousel->SetPositionByIndex(last >= 0 && last < _totalItems ? last : 0);
  _carrousel->CheckIfHaveToShowButtons();
  _carrousel->InitPoints();
}

void GalleryManager::OnSelectDraw(std::shared_ptr<DrawData> draw) {
  if (_blockClicker) _blockClicker->BlockClick();
  // The click blocker has already been called for a tap dropped here. A tap during a running scene
  // change is ignored, so the first choice stands.
  if (IsChangingScene() || !draw) return;
  OnChangeScene();
  auto& prefs = engine::PreferenceStore::Main();
  // Saved now, so that the next time the gallery opens Start can return to this page.
  prefs.SetInt(GALLERY_LAST_PAGE, _carrousel ? _carrousel->CurrentIndex : 0);
  prefs.Save();
  if (drawModule) {
    drawModule->Draw = draw;
    // Only pictures in the Decoring category have the stamps loaded, ahead of the scene change.
    if (draw->Category == CategoryIds::Decoring) drawModule->LoadStamps();
  }
  // The wait leaves time for the slot's tap animation before the screen changes.
  Invoke([this] { ChangeToNextScene(); }, CHANGE_DELAY);
}

}  // namespace Merrowind::ArtGames
