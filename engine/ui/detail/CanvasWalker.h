// Walks a canvas's UI tree in draw order (depth-first, later siblings on top), applying canvas
// group alpha and mask clips. Drawing and raycasting both walk with it so they agree on order.
#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Rect.h"

namespace engine {
class Canvas;
class Graphic;
}  // namespace engine

namespace engine::detail {

class CanvasVisitor {
public:
  virtual ~CanvasVisitor() = default;
  /// A graphic in draw order; alpha is the group alpha above it, shown is false for a mask's hidden graphic.
  virtual void Visit(Graphic* graphic, float alpha, bool shown) = 0;
  /// The graphics until the matching PopClip are clipped to rect (target pixels).
  virtual void PushClip(const Rect& rect) {}
  virtual void PopClip() {}
};

/// Visits every active, enabled graphic under canvas; clips are mapped by worldToTarget.
void WalkCanvas(Canvas& canvas, const Affine2D& worldToTarget, CanvasVisitor& visitor);

}  // namespace engine::detail
