// Clips the UI below an object to its own rectangle, no graphic needed, and keeps pointer rays
// outside it from hitting that UI. The pipeline and raycasts apply it.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

/// A rectangular clip for everything below this object.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine
