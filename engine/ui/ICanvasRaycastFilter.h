// A component that can veto pointer hits on UI graphics at or below its object (masks, alpha
// tests, canvas groups). Graphic::Raycast asks every filter up the hierarchy.
#pragma once
#include "engine/core/Vector2.h"

namespace engine {

class Camera;

/// Says whether a screen point may hit graphics at or below this component's object.
class ICanvasRaycastFilter {
public:
  virtual ~ICanvasRaycastFilter() = default;
  /// True when screenPoint (pixels, origin bottom-left) may hit; eventCamera is null for overlays.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
