/*
 * Accepts a pointer position when it lies inside the object's rectangle, or anywhere while the
 * component is not active and enabled, so a disabled mask blocks nothing.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!IsActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(dynamic_cast<RectTransform*>(GetTransform()),
                                                            screenPoint, eventCamera);
}

}  // namespace engine
