// The raycaster a canvas uses when it has no GraphicRaycaster component, so every canvas takes
// pointer rays without extra set-up.
#pragma once
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IRaycaster.h"

namespace engine::detail {

class CanvasRaycaster : public IRaycaster {
public:
  explicit CanvasRaycaster(Canvas* canvas) : _canvas(canvas) {}
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override {
    GraphicRaycaster::RaycastCanvas(*_canvas, this, eventData, results);
  }
  Camera* GetEventCamera() const override { return _canvas->GetEventCamera(); }
  int GetSortOrderPriority() const override { return GraphicRaycaster::SortOrderPriorityOf(*_canvas); }
  int GetRenderOrderPriority() const override { return GraphicRaycaster::RenderOrderPriorityOf(*_canvas); }
  bool IsRaycasterActive() const override { return _canvas->IsActiveAndEnabled(); }

private:
  Canvas* _canvas;
};

}  // namespace engine::detail
