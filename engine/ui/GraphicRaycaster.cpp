/*
 * Tests which graphics of a canvas lie under a pointer and appends them to a shared result list,
 * topmost first. RaycastCanvas walks the canvas with a HitCollector, which numbers graphics in
 * visiting order and keeps those that pass its tests. The kept hits are sorted by that number and
 * turned into RaycastResults. The non-static methods look up the Canvas on their own object and
 * forward to the static ones, which work for a canvas without this component too.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <climits>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/detail/CanvasWalker.h"

namespace engine {

namespace {

struct Hit {
  Graphic* graphic;
  int depth;
};

class HitCollector : public detail::CanvasVisitor {
public:
  HitCollector(Vector2 p, const Camera* cam, std::vector<Hit>& hits) : _point(p), _camera(cam), _hits(hits) {}
  void Visit(Graphic* g, float, bool) override {
    // Counts before any test, so a rejected graphic still uses up a number and depth stays the
    // position in the whole walk.
    int depth = _depth++;
    if (!g->raycastTarget) return;
    // The plain rectangle test runs first, so the filter checks in Raycast are only paid for
    // graphics under the point.
    if (!RectTransformUtility::RectangleContainsScreenPoint(g->GetRectTransform(), _point, _camera)) return;
    if (g->Raycast(_point, _camera)) _hits.push_back({g, depth});
  }

private:
  Vector2 _point;
  const Camera* _camera;
  std::vector<Hit>& _hits;
  int _depth = 0;
};

}  // namespace

void GraphicRaycaster::RaycastCanvas(Canvas& canvas, IRaycaster* module, const PointerEventData& eventData,
                                     std::vector<RaycastResult>& results) {
  if (!canvas.IsActiveAndEnabled() || !canvas.GetRectTransform()) return;
  Camera* cam = canvas.GetEventCamera();
  const Vector2 p = eventData.position;
  if (cam && !cam->GetPixelRect().Contains(p)) return;
  thread_local std::vector<Hit> hits;
  // The buffer keeps its capacity between calls on a thread, but its old entries are raw pointers
  // from an earlier walk and must go.
  hits.clear();
  HitCollector collector(p, cam, hits);
  detail::WalkCanvas(canvas, Affine2D::Identity(), collector);
  // Visited later means nearer the front: depths 0, 3, 5 come out as 5, 3, 0.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
  const int layer = canvas.GetSortingLayerIndex();
  for (const Hit& h : hits) {
    RaycastResult r;
    r.gameObject = h.graphic->GetGameObject();
    r.module = module;
    r.depth = h.depth;
    // Continues from what other raycasters have appended: with 4 results already present, the
    // first hit here gets index 4.
    r.index = static_cast<int>(results.size());
    r.sortingLayer = layer;
    r.sortingOrder = canvas.sortingOrder;
    r.screenPosition = p;
    Vector3 world;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(h.graphic->GetRectTransform(), p, cam, world);
    r.worldPosition = world;
    // The difference in world z, not the length along the ray; it is 0 without a camera.
    r.distance = cam ? world.z - cam->GetTransform()->GetPosition().z : 0.0f;
    results.push_back(r);
  }
}

int GraphicRaycaster::SortOrderPriorityOf(const Canvas& canvas) {
  return canvas.GetEffectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay ? canvas.sortingOrder
                                                                                   : INT_MIN;
}

int GraphicRaycaster::RenderOrderPriorityOf(const Canvas& canvas) {
  // The mask keeps the low 30 bits, so the cast never gives a negative number and an overlay ranks
  // above the INT_MIN of other modes.
  return canvas.GetEffectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay
             ? static_cast<int>(canvas.GetSequence() & 0x3fffffff)
             : INT_MIN;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  if (Canvas* c = GetComponent<Canvas>()) RaycastCanvas(*c, this, eventData, results);
}

Camera* GraphicRaycaster::GetEventCamera() const {
  Canvas* c = GetComponent<Canvas>();
  return c ? c->GetEventCamera() : nullptr;
}

int GraphicRaycaster::GetSortOrderPriority() const {
  Canvas* c = GetComponent<Canvas>();
  return c ? SortOrderPriorityOf(*c) : INT_MIN;
}

int GraphicRaycaster::GetRenderOrderPriority() const {
  Canvas* c = GetComponent<Canvas>();
  return c ? RenderOrderPriorityOf(*c) : INT_MIN;
}

}  // namespace engine
