/*
 * Orders hits from front to back and keeps the list of registered raycasters. InFront goes through
 * its keys from the broadest to the finest, and the first that differs decides.
 */
#include "engine/ui/RaycastResult.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/IRaycaster.h"

namespace engine {

bool RaycastResult::InFront(const RaycastResult& a, const RaycastResult& b) {
  // Camera and raycaster priorities say nothing about two hits of the same module, so they are
  // compared only across modules.
  if (a.module != b.module && a.module && b.module) {
    Camera* ca = a.module->GetEventCamera();
    Camera* cb = b.module->GetEventCamera();
    if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
    int sa = a.module->GetSortOrderPriority(), sb = b.module->GetSortOrderPriority();
    if (sa != sb) return sa > sb;
    int ra = a.module->GetRenderOrderPriority(), rb = b.module->GetRenderOrderPriority();
    if (ra != rb) return ra > rb;
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depth is a draw order within one canvas, so it cannot rank hits of different modules.
  if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  // Equal hits give false both ways, as a sort predicate must.
  return a.index < b.index;
}

namespace {
std::vector<IRaycaster*>& Registered() {
  static std::vector<IRaycaster*> list;
  return list;
}
}  // namespace

void RaycasterManager::Add(IRaycaster* r) {
  // Adding a raycaster twice keeps one entry, so a single Remove is enough.
  if (std::find(Registered().begin(), Registered().end(), r) == Registered().end()) Registered().push_back(r);
}

void RaycasterManager::Remove(IRaycaster* r) { std::erase(Registered(), r); }

const std::vector<IRaycaster*>& RaycasterManager::GetRaycasters() { return Registered(); }

}  // namespace engine
