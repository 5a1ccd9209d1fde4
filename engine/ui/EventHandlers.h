// The pointer handler interfaces a component implements to get pointer events from the
// EventSystem (enter, exit, down, up, click, drag begin/drag/end, drop). Delivery is EventSystem's.
#pragma once

namespace engine {

class PointerEventData;

/// The common base of every handler interface.
class IEventSystemHandler {
public:
  virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
  /// The pointer moved onto this object or one below it.
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler : public virtual IEventSystemHandler {
public:
  /// The pointer left this object and everything below it.
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
public:
  /// A press began on this object (or below it, with no nearer handler).
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler : public virtual IEventSystemHandler {
public:
  /// The press this object took ended, wherever the pointer is.
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler : public virtual IEventSystemHandler {
public:
  /// A press and release on this object without a drag in between.
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
  /// A press began on a draggable object; a drag may follow.
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
  /// The pointer moved past the drag threshold while pressed.
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
public:
  /// The pointer moved during a drag.
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
public:
  /// The drag ended (after any drop).
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler : public virtual IEventSystemHandler {
public:
  /// A drag ended over this object (or below it, with no nearer handler).
  virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
