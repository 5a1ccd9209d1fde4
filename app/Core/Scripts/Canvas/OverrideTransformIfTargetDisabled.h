// Moves or rescales its element when another element is not shown (checked once, first frame).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class RectTransform;
}

namespace Merrowind {

class OverrideTransformIfTargetDisabled : public engine::Component {
public:
  engine::Ref<engine::RectTransform> target;
  bool override_position_x = false;
  float position_x = 0.0f;  ///< canvas units
  bool override_position_y = false;
  float position_y = 0.0f;  ///< canvas units
  bool override_scale = false;
  engine::Vector3 scale = engine::Vector3::One();

protected:
  void Start() override;
};

}  // namespace Merrowind
