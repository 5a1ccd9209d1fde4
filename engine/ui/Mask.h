// Clips the UI below an object to its graphic's rectangle (as an axis-aligned box on screen) and
// keeps pointer rays outside it from hitting that UI. The pipeline and raycasts apply it.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

/// A clip to the rect of the Graphic on the same object.
class Mask : public Component, public ICanvasRaycastFilter {
public:
  /// Whether the masking graphic itself is drawn.
  bool showMaskGraphic = true;

  /// True when enabled and the object has a graphic to mask with.
  bool MaskEnabled() const;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine
