// Turns pointers into UI events: raycasts every canvas (and registered raycasters such as physics)
// front to back, then delivers enter/exit, down/up/click, drag and drop to the nearest handlers.
#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class IRaycaster;

/// The pointer event dispatcher; the most recently enabled one is current.
///
/// Per pointer and frame: a press sends pointer-down to the nearest IPointerDownHandler (the press
/// target), initialize-potential-drag to the nearest IDragHandler; moving more than
/// pixelDragThreshold starts a drag (begin drag, then drag on every move) and rules out the click;
/// a release sends drop to the nearest IDropHandler under the pointer, then end drag, then
/// pointer-up to the press target, then click if released over the press's click target and no
/// drag happened. Enter/exit go to every object of the hover chain. Targets are held as Ref, so
/// handlers may destroy objects.
class EventSystem : public Component {
public:
  /// Screen pixels the pointer must travel while pressed before a drag begins.
  int pixelDragThreshold = 10;
  /// Seconds within which a second press on the same object counts as a double click.
  float multiClickSeconds = 0.3f;

  EventSystem();
  ~EventSystem() override;

  /// The current event system, or nullptr.
  static EventSystem* Current();
  /// Processes the current event system's pointers (once a frame, in Phase::Input after Input::BeginFrame).
  static void Process();

  /// Raycasts every pointer and delivers this frame's events.
  void ProcessFrame();
  /// Every object under eventData.position, front to back.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  /// True when the pointer (-1 = mouse) is over a UI object or another raycast target.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  /// The event data of a pointer seen this run, or nullptr.
  PointerEventData* GetPointerEventData(int pointerId);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

  std::map<int, PointerEventData> _pointers;
  std::vector<RaycastResult> _results;
  std::vector<Input::PointerState> _pointerStates;
  std::vector<IRaycaster*> _raycasters;
};

}  // namespace engine
