/*
 * Copies the target's anchored position once at Start, provided the target is inactive in the
 * hierarchy; size, anchors and scale stay as they were.
 */
#include "Core/Scripts/Canvas/CopyRectTransformIfTargetDisabled.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {

void CopyRectTransformIfTargetDisabled::Start() {
  if (!target || target->GetGameObject()->IsActiveInHierarchy()) return;
  auto* own = dynamic_cast<engine::RectTransform*>(GetTransform());
  if (!own) return;
  own->SetAnchoredPosition(target->GetAnchoredPosition());
  engine::Log::Info("copied");
}

}  // namespace Merrowind
