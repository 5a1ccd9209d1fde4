// Picks a canvas's scale factor from the screen size: constant, or scaled to a reference
// resolution matching width, height, or between. The canvas applies it to its rect.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

/// Scale policy of the canvas on the same object.
class CanvasScaler : public Component {
public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  /// The scale of ConstantPixelSize (screen pixels per canvas unit).
  float scaleFactor = 1.0f;
  /// The screen size the layout was made for, pixels.
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// 0 matches the width, 1 the height, between blends in log space.
  float matchWidthOrHeight = 0.0f;
  /// Sprite pixels per canvas unit at scale 1 (given to the canvas).
  float referencePixelsPerUnit = 100.0f;

  /// The scale factor for a screen of this size in pixels.
  float ComputeScaleFactor(Vector2 screenSize) const;

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
