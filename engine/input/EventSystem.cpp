/*
 * Turns the pointer list from Input into handler calls on game objects. Process runs only the most
 * recently enabled system; its ProcessFrame raycasts for each pointer, keeps the front hit, then
 * runs the press, hover and drag steps on that pointer's event data. That data persists between
 * frames and is what links the steps: a press stores its targets, a drag cancels the click, and a
 * release uses and clears them. The steps run in a different order for fingers and for the mouse,
 * because a finger has no hover outside its touch.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/detail/ExecuteEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/IRaycaster.h"

namespace engine {

using detail::Execute;
using detail::ExecuteHierarchy;
using detail::GetEventHandler;

namespace {

// Systems in order of enabling, the current one last. When that one is disabled, the one enabled
// before it takes over again.
std::vector<EventSystem*>& Enabled() {
  static std::vector<EventSystem*> list;
  return list;
}

// Climbs from a and, for each ancestor, searches b's whole chain, so the first match is the
// nearest shared object. It may be a or b itself, and is null when the two share no root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (GameObject* x = a; x; x = x->GetParentObject()) {
    for (GameObject* y = b; y; y = y->GetParentObject()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

// Compares squares to avoid a square root. With a threshold of 10, a move of (6, 8) gives 100 >=
// 100 and starts the drag.
bool ShouldStartDrag(Vector2 press, Vector2 current, float threshold, bool useThreshold) {
  return !useThreshold || (press - current).SqrMagnitude() >= threshold * threshold;
}

}  // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() { std::erase(Enabled(), this); }

EventSystem* EventSystem::Current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void EventSystem::OnEnable() {
  // Removing first keeps each system in the list once and moves a re-enabled one to the back.
  std::erase(Enabled(), this);
  Enabled().push_back(this);
}

void EventSystem::OnDisable() {
  std::erase(Enabled(), this);
  // Whatever the pointers were over is left, as if they went away.
  for (auto& [id, data] : _pointers) HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::Process() {
  if (EventSystem* es = Current()) es->ProcessFrame();
}

PointerEventData* EventSystem::GetPointerEventData(int pointerId) {
  // Uses find, since operator[] would create an entry for a pointer that was never seen.
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.pointerEnter;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  results.clear();
  // Kept between calls so its capacity is reused rather than allocated for every pointer.
  thread_local std::vector<Canvas*> canvases;
  Canvas::GetRootCanvases(canvases);
  for (Canvas* c : canvases) {
    if (IRaycaster* r = c->GetRaycaster(); r && r->IsRaycasterActive()) r->Raycast(data, results);
  }
  _raycasters = RaycasterManager::GetRaycasters();  // a raycaster may unregister while casting
  for (IRaycaster* r : _raycasters) {
    if (r->IsRaycasterActive()) r->Raycast(data, results);
  }
  // Few hits: a stable insertion sort, without the allocation of std::stable_sort.
  for (size_t i = 1; i < results.size(); ++i) {
    // A hit moves forward only while it is in front of its neighbour; otherwise it keeps the order
    // in which the casts added it.
    for (size_t j = i; j > 0 && RaycastResult::InFront(results[j], results[j - 1]); --j) {
      std::swap(results[j], results[j - 1]);
    }
  }
}

void EventSystem::ProcessFrame() {
  Canvas::UpdateCanvases();
  // The list is copied: handlers may feed input or change pointers.
  _pointerStates = Input::GetPointers();
  for (const Input::PointerState& p : _pointerStates) {
    // Created on first sight and kept after release, because lastPress, clickTime and clickCount
    // must survive until the next press for double clicks to be counted.
    PointerEventData& data = _pointers[p.id];
    data.pointerId = p.id;
    data.button = PointerEventData::InputButton::Left;
    data.Reset();
    data.delta = p.delta;
    data.position = p.position;
    RaycastAll(data, _results);
    data.pointerCurrentRaycast.Clear();
    // Hits are sorted front to back, so the first one that still has an object wins. With none,
    // the raycast stays cleared and the pointer counts as over nothing.
    for (const RaycastResult& r : _results) {
      if (r.gameObject) {
        data.pointerCurrentRaycast = r;
        break;
      }
    }
    if (p.id >= 0) {
      // A finger enters on its press and leaves on its release.
      ProcessPress(data, p.pressedThisFrame, p.releasedThisFrame, true);
      // ProcessPress has just sent the exits for a lifted finger; a move here would enter the same
      // objects again.
      if (!p.releasedThisFrame) {
        ProcessMove(data);
        ProcessDrag(data);
      }
    } else {
      // The mouse hovers first, so a press without a move before it still enters first.
      ProcessMove(data);
      ProcessPress(data, p.pressedThisFrame, p.releasedThisFrame, false);
      ProcessDrag(data);
    }
  }
  _results.clear();
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    if (touch) HandlePointerExitAndEnter(data, over);
    GameObject* newPressed =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    GameObject* newClick = GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not pointer-down still becomes the press target, so its
    // repeated clicks are counted.
    if (!newPressed) newPressed = newClick;
    const float now = Time::UnscaledTime();
    // Measured from press to press: with the default 0.3 seconds, presses at 1.0 and 1.2 count as
    // 2, and another at 1.6 starts again at 1. A press on nothing never continues a series.
    if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < multiClickSeconds) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    data.pointerClick = newClick;
    data.pointerDrag = GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag) {
      // Sent before any movement, so the handler can still clear useDragThreshold and have the
      // drag start with the first move.
      Execute<IInitializePotentialDragHandler>(
          data.pointerDrag.Get(),
          [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
  }
  if (released) {
    // Drop before the end of the drag, so the dragged piece knows whether a target took it.
    if (data.pointerDrag && data.dragging) {
      ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
      Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Compares handlers, not the objects hit, so a press on a button's label and a release on its
    // icon still click the button.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    if (data.pointerClick && data.pointerClick.Get() == clickHandler && data.eligibleForClick) {
      Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    data.eligibleForClick = false;
    // The test matters after a drag took over: ProcessDrag has then already stored lastPress and
    // cleared pointerPress, and a null must not overwrite it.
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (touch) HandlePointerExitAndEnter(data, nullptr);
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging && ShouldStartDrag(data.pressPosition, data.position,
                                        static_cast<float>(pixelDragThreshold), data.useDragThreshold)) {
    // dragging is set after the call, so OnBeginDrag still sees it as false. OnDrag follows in the
    // same frame.
    Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    data.eligibleForClick = false;  // a drag is never a click
  }
  if (!data.dragging) return;
  // When the same object was pressed and is dragged, it keeps the press and gets its pointer-up on
  // release.
  if (data.pointerPress && data.pointerPress != data.pointerDrag) {
    // The pressed control (a button under a draggable list) lets go when the drag takes over.
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the pointer's hover to newEnter, or to nothing when null. data.hovered holds the objects
// that were entered and not yet left, and pointerEnter the deepest one.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  std::erase_if(data.hovered, [](const Ref<GameObject>& g) { return !g; });
  // Also taken when the hovered object was destroyed: its surviving ancestors are sent an exit
  // here and may be entered again below. The list is moved out first, so a handler that changes
  // data.hovered does not disturb the loop.
  if (!newEnter || !data.pointerEnter) {
    std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
    data.hovered.clear();
    for (const Ref<GameObject>& g : hovered) {
      Execute<IPointerExitHandler>(g.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnter) return;
  // Moving from A/B/C to A/D finds A: C and then B get an exit, D gets an enter, and A hears
  // nothing. Moving up from C to B only exits C.
  GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnter);
  if (GameObject* old = data.pointerEnter.Get()) {
    for (GameObject* g = old; g && g != common; g = g->GetParentObject()) {
      Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
      std::erase_if(data.hovered, [g](const Ref<GameObject>& r) { return r.Get() == g; });
    }
  }
  // Changed between the two loops, so exit handlers still see the old target and enter handlers
  // the new one.
  data.pointerEnter = newEnter;
  for (GameObject* g = newEnter; g && g != common; g = g->GetParentObject()) {
    Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    data.hovered.emplace_back(g);
  }
}

}  // namespace engine
