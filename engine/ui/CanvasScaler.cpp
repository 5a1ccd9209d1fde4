/*
 * Computes the canvas scale from the screen size and has the canvas place itself again when the
 * scaler is switched on or off.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      float logW = std::log2(sx), logH = std::log2(sy);
      // Blending logarithms lets opposite ratios cancel: width ratio 2 and height ratio 0.5 at
      // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
      return std::pow(2.0f, Mathf::Lerp(logW, logH, matchWidthOrHeight));
    }
    case ScreenMatchMode::Expand:
      // The smaller ratio keeps the whole reference area on screen.
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
  }
  return 1.0f;
}

void CanvasScaler::OnEnable() {
  if (auto* c = GetComponent<Canvas>()) c->UpdateRect();
}

void CanvasScaler::OnDisable() {
  if (auto* c = GetComponent<Canvas>()) c->UpdateRect();
}

}  // namespace engine
