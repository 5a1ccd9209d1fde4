// Takes another element's place when that element is not shown (checked once, first frame).
#pragma once
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace Merrowind {

class CopyRectTransformIfTargetDisabled : public engine::Component {
public:
  engine::Ref<engine::RectTransform> target;

protected:
  void Start() override;
};

}  // namespace Merrowind
