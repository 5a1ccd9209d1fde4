// Conversions between screen points and UI rectangles for a given event camera (none for overlay
// canvases, whose world space is the screen). Used by raycasting, masks and drag code.
#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

/// Screen (pixels, origin bottom-left) ↔ rect helpers.
class RectTransformUtility {
public:
  /// The point of rt's local space under screenPoint; false if it cannot be mapped.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  /// The world point under screenPoint in rt's plane.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rt, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  /// True when screenPoint falls inside rt's rect.
  static bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screenPoint,
                                           const Camera* camera);
  /// Screen pixels of a world point (the point itself for overlays).
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
