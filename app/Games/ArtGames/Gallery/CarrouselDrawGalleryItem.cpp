/*
 * Spreads one page's pictures over its slots by index. With six slots and four pictures, slots 0
 * to 3 are filled and 4 and 5 are hidden; a null picture hides its slot too.
 */
#include "Games/ArtGames/Gallery/CarrouselDrawGalleryItem.h"

#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Gallery/DrawItemGallery.h"

namespace Merrowind::ArtGames {

void CarrouselDrawGalleryItem::SetDatas(const std::vector<std::shared_ptr<DrawData>>& draws,
                                        const std::vector<std::shared_ptr<engine::Sprite>>& previews) {
  for (size_t i = 0; i < Items.size(); ++i) {
    DrawItemGallery* slot = Items[i];
    if (!slot) continue;
    if (i < draws.size() && draws[i]) {
      slot->SetData(draws[i], static_cast<int>(i));
      // The previews may be fewer than the pictures, so the index is checked before the entry is
      // read.
      std::shared_ptr<engine::Sprite> page =
          i < previews.size() && previews[i] ? previews[i] : draws[i]->Sprite;
      slot->SetSprite(draws[i]->SavedMinSprite ? draws[i]->SavedMinSprite : page);
    } else {
      slot->Hide();
    }
  }
}

void CarrouselDrawGalleryItem::SetSelect(bool selected) { CarrouselItem::SetSelect(selected); }

}  // namespace Merrowind::ArtGames
