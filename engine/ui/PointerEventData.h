// What the EventSystem knows about one pointer (mouse or finger) and hands to every pointer
// handler: positions, press and drag targets, the current hit, click counting. Delivery is EventSystem's.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

/// One pointer's state; screen positions are pixels with the origin at the bottom-left.
class PointerEventData {
public:
  enum class InputButton { Left, Right, Middle };

  /// -1 for the mouse, 0 and up for fingers.
  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  /// Movement since the last frame, pixels.
  Vector2 delta;
  Vector2 pressPosition;
  /// The object the pointer is over (the hover chain's lowest member).
  Ref<GameObject> pointerEnter;
  /// The object that took the press (nearest IPointerDownHandler, else IPointerClickHandler).
  Ref<GameObject> pointerPress;
  /// The object hit when the press began, handler or not.
  Ref<GameObject> rawPointerPress;
  /// The object that will get the click (nearest IPointerClickHandler at the press).
  Ref<GameObject> pointerClick;
  /// The previous press target.
  Ref<GameObject> lastPress;
  /// The object being dragged (nearest IDragHandler at the press).
  Ref<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// Objects that got pointer-enter and not yet pointer-exit.
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  /// When false, a drag starts on the first movement.
  bool useDragThreshold = true;
  /// Clicks in a row on the same object (double-tap = 2).
  int clickCount = 0;
  /// Unscaled time of the last press, seconds.
  float clickTime = 0.0f;
  /// Set by a handler to mark the event as handled.
  bool used = false;

  void Use() { used = true; }
  void Reset() { used = false; }
  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  bool IsDragging() const { return dragging; }
  /// The camera of the current hit's raycaster (nullptr for overlays).
  Camera* GetEnterEventCamera() const;
  /// The camera of the press hit's raycaster.
  Camera* GetPressEventCamera() const;
};

}  // namespace engine
