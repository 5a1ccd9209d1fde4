// The root of a UI tree: how it is shown (over the screen, in front of a camera, or in the world),
// its scale factor and draw order. Drawing its graphics is the RenderPipeline's, rays GraphicRaycaster's.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class IRaycaster;
class RectTransform;
namespace detail {
class CanvasRaycaster;
}

/// A UI canvas; it needs a RectTransform (create it with UI::CreateCanvas or CreateWith<RectTransform>).
class Canvas : public Component {
public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// The camera of ScreenSpaceCamera (none = shown as an overlay) and the event camera of WorldSpace.
  Ref<Camera> worldCamera;
  /// World units in front of the camera for ScreenSpaceCamera.
  float planeDistance = 100.0f;
  /// Order among overlay canvases, or within the sorting layer for camera and world canvases.
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  /// Sprite pixels per canvas unit at scale 1 (CanvasScaler sets it).
  float referencePixelsPerUnit = 100.0f;

  Canvas();
  ~Canvas() override;

  /// Screen pixels per canvas unit (the root canvas's).
  float GetScaleFactor() const;
  /// Sets the scale factor of a root canvas without a CanvasScaler.
  void SetScaleFactor(float scale);
  /// True when no canvas is above this one.
  bool IsRootCanvas() const;
  Canvas* GetRootCanvas() const;
  RectTransform* GetRectTransform() const;
  /// The mode in effect: ScreenSpaceCamera without a camera behaves as an overlay.
  RenderMode GetEffectiveRenderMode() const;
  /// The camera that shows this canvas (nullptr for overlays).
  Camera* GetEventCamera() const;
  int GetSortingLayerIndex() const;
  /// Creation number: ties in draw order go to the older canvas first.
  uint64_t GetSequence() const { return _sequence; }
  /// Places a root canvas over the screen or its camera with the current scale.
  void UpdateRect();
  /// The raycaster of this canvas: its GraphicRaycaster if it has one (nullptr while disabled),
  /// else one of its own.
  IRaycaster* GetRaycaster();

  /// Every canvas alive in creation order.
  static const std::vector<Canvas*>& GetAllCanvases();
  /// Enabled root canvases in creation order.
  static void GetRootCanvases(std::vector<Canvas*>& out);
  /// Re-places every enabled root canvas (screen size, scalers).
  static void UpdateCanvases();
  /// Re-places every canvas and runs any layout now.
  static void ForceUpdateCanvases();

protected:
  void OnEnable() override;

private:
  float _scaleFactor = 1.0f;
  uint64_t _sequence;
  std::unique_ptr<detail::CanvasRaycaster> _raycaster;
  mutable bool _warned = false;
};

}  // namespace engine
