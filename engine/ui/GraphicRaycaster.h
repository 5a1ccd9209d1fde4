// Finds the UI graphics of one canvas under a pointer, front to back, honouring raycast targets,
// masks, canvas groups and alpha tests. The EventSystem asks it (canvases without one use their own).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IRaycaster.h"

namespace engine {

class Canvas;

/// The raycaster of the canvas on the same object.
class GraphicRaycaster : public Component, public IRaycaster {
public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* GetEventCamera() const override;
  int GetSortOrderPriority() const override;
  int GetRenderOrderPriority() const override;
  bool IsRaycasterActive() const override { return IsActiveAndEnabled(); }

  /// The hits on canvas's graphics at eventData.position, reported as coming from module.
  static void RaycastCanvas(Canvas& canvas, IRaycaster* module, const PointerEventData& eventData,
                            std::vector<RaycastResult>& results);
  /// The priorities a canvas's raycaster reports.
  static int SortOrderPriorityOf(const Canvas& canvas);
  static int RenderOrderPriorityOf(const Canvas& canvas);
};

}  // namespace engine
