// Orthographic 2D cameras: what part of the world is shown where (viewport, target, depth order,
// clear colour) and conversions between world, viewport and screen points. Drawing is the pipeline's.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace engine {

class RenderTexture;

/// An orthographic camera looking down +z at the plane of its transform's x, y.
class Camera : public Component {
public:
  enum class ClearFlags { SolidColor, Nothing };

  /// Half the visible height, world units.
  float orthographicSize = 5.0f;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  /// Cameras draw in increasing depth.
  float depth = 0.0f;
  /// The viewport as a fraction of the target (0,0 bottom-left, 1,1 top-right).
  Rect rect{0, 0, 1, 1};
  /// Where the camera draws; nullptr = the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  /// Bit mask of GameObject layers drawn (all by default).
  int cullingMask = -1;

  Camera();
  ~Camera() override;

  /// The enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
  static Camera* Main();
  /// Every camera in creation order, enabled or not.
  static const std::vector<Camera*>& GetAllCameras();

  /// Size of the camera's target in pixels.
  int GetTargetWidth() const;
  int GetTargetHeight() const;
  /// The viewport in target pixels (origin bottom-left).
  Rect GetPixelRect() const;
  /// Viewport width over height.
  float GetAspect() const;
  /// The world area shown, as an axis-aligned box (world units).
  Rect GetWorldRect() const;
  /// Maps world points to target pixels (origin bottom-left, y up).
  Affine2D GetWorldToScreenMatrix() const;

  /// Screen pixels (origin bottom-left) of a world point; z is its distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// The world point at screen pixels p; p.z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// Viewport coordinates (0..1 over the viewport) of a world point.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// True when a GameObject layer is in the culling mask.
  bool SeesLayer(int layer) const { return layer < 0 || layer > 31 || (cullingMask >> layer) & 1; }
  /// A number that orders cameras of equal depth by creation.
  uint64_t GetSequence() const { return _sequence; }

private:
  uint64_t _sequence;
};

}  // namespace engine
