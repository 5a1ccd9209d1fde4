// The row of page dots under a carousel, one per page, made from a dot template.
#pragma once
#include <vector>

#include "Core/Scripts/Carrousel/PointSliderColors.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Merrowind {

class PointSlider;

class PointSelector : public engine::Component {
public:
  /// Builds one dot (an object carrying a PointSlider).
  engine::Prefab _prefab;
  bool allowDiferentColors = false;
  std::vector<PointSliderColors> colorSprites;

  /// Adds total dots, all off; dots made earlier stay.
  void InstantiatePoints(int total);
  /// Turns the dot at index on or off; other indices are ignored.
  void TurnInIndex(int index, bool on);
  const std::vector<PointSlider*>& Points() const { return _points; }

private:
  std::vector<PointSlider*> _points;
};

}  // namespace Merrowind
