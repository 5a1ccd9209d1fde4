/*
 * Maps screen pixels into a UI rectangle through world space: the screen point becomes a world
 * point, the rect's inverse transform makes that local, and the hit test compares it with the
 * rect, while a null camera means screen and world coordinates are the same.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rt, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  if (!rt) return false;
  float z = rt->GetPosition().z;
  if (!camera) {
    worldPoint = {screenPoint.x, screenPoint.y, z};
    return true;
  }
  // The camera supplies only x and y; z is the rect's own, so the result lies at the rect's depth.
  Vector3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  worldPoint = {w.x, w.y, z};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rt, screenPoint, camera, world)) return false;
  const Affine2D& m = rt->GetLocalToWorld();
  // A rect scaled to zero on an axis has no inverse, so it fails here and contains no point.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  localPoint = rt->InverseTransformPoint(world);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rt, screenPoint, camera, local) && rt->GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (!camera) return worldPoint;
  return camera->WorldToScreenPoint(worldPoint);
}

}  // namespace engine
