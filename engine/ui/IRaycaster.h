// The interface of everything that turns a pointer into hits: UI canvases here, world colliders
// in the physics module. Raycasters register with RaycasterManager; the EventSystem asks them all.
#pragma once
#include <climits>
#include <vector>

#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class PointerEventData;

/// Finds what is under a pointer.
class IRaycaster {
public:
  virtual ~IRaycaster() = default;
  /// Appends the hits under eventData.position (any order; they are sorted afterwards).
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  /// The camera whose view the hits are in (nullptr for screen overlays).
  virtual Camera* GetEventCamera() const = 0;
  /// Orders raycasters before anything else: higher first (overlay canvases use their order).
  virtual int GetSortOrderPriority() const { return INT_MIN; }
  /// Next tie-breaker: higher first (overlay canvases use their draw order).
  virtual int GetRenderOrderPriority() const { return INT_MIN; }
  /// False to be skipped this frame.
  virtual bool IsRaycasterActive() const { return true; }
};

/// Raycasters beyond the canvases (physics), registered while they are enabled.
class RaycasterManager {
public:
  static void Add(IRaycaster* raycaster);
  static void Remove(IRaycaster* raycaster);
  static const std::vector<IRaycaster*>& GetRaycasters();
};

}  // namespace engine
