// One page of the picture gallery: up to six picture slots; slots without a picture are hidden.
#pragma once
#include <memory>
#include <vector>

#include "Core/Scripts/Carrousel/CarrouselItem.h"

namespace engine {
class Sprite;
}

namespace Merrowind::ArtGames {

class DrawData;
class DrawItemGallery;

class CarrouselDrawGalleryItem : public CarrouselItem {
public:
  /// The page's slots, in reading order.
  std::vector<DrawItemGallery*> Items;

  /// Slot i shows picture i (its saved thumbnail when there is one, else previews[i] when given,
  /// else its page); the rest are hidden.
  void SetDatas(const std::vector<std::shared_ptr<DrawData>>& draws,
                const std::vector<std::shared_ptr<engine::Sprite>>& previews = {});
  void SetSelect(bool selected) override;
};

}  // namespace Merrowind::ArtGames
