// The category carousel: a bounded row of category cards 672 units apart, the first one's left
// edge at the row's start.
#pragma once
#include "Core/Scripts/Carrousel/Carrousel.h"
#include "Core/Scripts/Carrousel/CarrouselPaging.h"
#include "Games/ArtGames/Gallery/CategoryItem.h"

namespace Merrowind::ArtGames {

class CarrouselGallery : public CarrouselPaging<Carrousel<CategoryItem>> {
public:
  /// Distance between two pages' pivots, carousel units.
  static constexpr float PAGE_PITCH = 672.0f;

  /// The x of page i's pivot in the container, carousel units.
  float PageX(int i) const { return PageOffset(i); }

protected:
  float PageOffset(int i) const override;
};

}  // namespace Merrowind::ArtGames
