/*
 * Applies authored position and scale values once at Start, provided a target is set and inactive
 * in the hierarchy.
 */
#include "Core/Scripts/Canvas/OverrideTransformIfTargetDisabled.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {

void OverrideTransformIfTargetDisabled::Start() {
  if (!target || target->GetGameObject()->IsActiveInHierarchy()) return;
  if (auto* own = dynamic_cast<engine::RectTransform*>(GetTransform())) {
    // Starting from the current position lets an axis without its override flag keep its value.
    engine::Vector2 p = own->GetAnchoredPosition();
    if (override_position_x) p.x = position_x;
    if (override_position_y) p.y = position_y;
    own->SetAnchoredPosition(p);
  }
  // Scale needs no RectTransform, so it also applies to a plain transform.
  if (override_scale) GetTransform()->SetLocalScale(scale);
  engine::Log::Info("overrided");
}

}  // namespace Merrowind
