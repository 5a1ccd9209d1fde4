// One page dot: an "on" and an "off" picture, exactly one of them shown.
#pragma once
#include "Core/Scripts/Carrousel/PointSliderColors.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace Merrowind {

class PointSlider : public engine::Component {
public:
  engine::Image* _onImage = nullptr;
  engine::Image* _offImage = nullptr;

  /// Gives the dot the pictures of one colour entry.
  void SetSprites(const PointSliderColors& colors);
  /// Shows the on picture when on, the off picture otherwise.
  void TurnOn(bool on);
};

}  // namespace Merrowind
