// The category screen's manager: fills the category carousel, opens it on the page the child
// left from, and on a tap remembers the page and the category and moves on to its gallery.
#pragma once
#include <memory>

#include "Core/Scripts/Carrousel/CarrouselManager.h"
#include "Games/ArtGames/Gallery/CarrouselGallery.h"
#include "Games/ArtGames/Gallery/CategoryListData.h"

namespace Merrowind {
class ClickBlocker;
}

namespace Merrowind::ArtGames {

class GalleryModule;

class SelectCatecory : public CarrouselManager<CarrouselGallery> {
public:
  /// Seconds between a tap and the change of scene (the tap animation plays meanwhile).
  static constexpr float CHANGE_DELAY = 1.0f;

  std::shared_ptr<ArtGames::GalleryModule> GalleryModule;
  std::shared_ptr<CategoryListData> _categories;
  ClickBlocker* _blockClicker = nullptr;

  /// Remembers the page and category of the tap, then opens its gallery.
  void OnClickButtonCategory(std::shared_ptr<CategoryData> category, int index);
  /// One page per category of the list, in order.
  void InstantiateItems() override;
  /// The stored category page, or 0 when absent or not a page of this carousel.
  int StartPage() const;

protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Merrowind::ArtGames
