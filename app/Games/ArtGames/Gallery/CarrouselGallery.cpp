/*
 * Adds the page's own width to its pitch: page 2, 600 wide, sits at 600 + 1344 = 1944.
 */
#include "Games/ArtGames/Gallery/CarrouselGallery.h"

namespace Merrowind::ArtGames {

float CarrouselGallery::PageOffset(int i) const {
  const float size = i >= 0 && i < Count() ? Items[static_cast<size_t>(i)]->SizeX() : 0.0f;
  return size + PAGE_PITCH * static_cast<float>(i);
}

}  // namespace Merrowind::ArtGames
