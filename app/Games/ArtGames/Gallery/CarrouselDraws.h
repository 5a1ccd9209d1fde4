// The picture gallery's carousel: a bounded row of pages of pictures, 1088 units apart.
#pragma once
#include "Core/Scripts/Carrousel/Carrousel.h"
#include "Core/Scripts/Carrousel/CarrouselPaging.h"
#include "Games/ArtGames/Gallery/CarrouselDrawGalleryItem.h"

namespace Merrowind::ArtGames {

class CarrouselDraws : public CarrouselPaging<Carrousel<CarrouselDrawGalleryItem>> {
public:
  /// Page pitch and the first page's pivot, carousel units.
  static constexpr float PAGE_WIDTH = 1088.0f;
  static constexpr float FIRST_PAGE_X = 544.0f;

  /// The x of page i's pivot in the container, carousel units.
  float PageX(int i) const { return PageOffset(i); }

protected:
  float PageOffset(int i) const override { return PAGE_WIDTH * static_cast<float>(i) + FIRST_PAGE_X; }
};

}  // namespace Merrowind::ArtGames
