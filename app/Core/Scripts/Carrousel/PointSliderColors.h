// The two pictures of one page dot.
#pragma once
#include <memory>

namespace engine {
class Sprite;
}

namespace Merrowind {

struct PointSliderColors {
  std::shared_ptr<engine::Sprite> offSprite;
  std::shared_ptr<engine::Sprite> onSprite;
};

}  // namespace Merrowind
