/*
 * Decides whether the mask is in force, which takes a live mask and a live Graphic on the same
 * object, and tests pointer positions against its rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::MaskEnabled() const {
  if (!IsActiveAndEnabled()) return false;
  Graphic* g = GetComponent<Graphic>();
  return g && g->IsActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  // A mask that is not in force must not block rays, so it accepts all points.
  if (!MaskEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(dynamic_cast<RectTransform*>(GetTransform()),
                                                            screenPoint, eventCamera);
}

}  // namespace engine
