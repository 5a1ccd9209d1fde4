/*
 * Recurses through a canvas's objects, visiting an object's own graphic before its children and
 * the children in index order. Group alpha travels down as an argument, so siblings do not affect
 * each other, while clips reach the visitor as nested push and pop calls. An inactive or dying
 * object cuts off its whole subtree.
 */
#include "engine/ui/detail/CanvasWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

namespace {

// Axis-aligned bounds of the four mapped corners, so a rotated rect gives a box larger than
// itself.
Rect TargetBounds(const RectTransform* rt, const Affine2D& worldToTarget) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& w : c) {
    Vector2 p = worldToTarget.MultiplyPoint(w);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

void Walk(GameObject* go, float alpha, const Affine2D& w, CanvasVisitor& v) {
  if (!go->IsActiveSelf() || go->IsDestroying()) return;
  Graphic* graphic = nullptr;
  const CanvasGroup* group = nullptr;
  const Mask* mask = nullptr;
  bool rectMask = false;
  for (const auto& c : go->GetAllComponents()) {
    Component* comp = c.get();
    if (comp->IsDestroying() || !comp->IsActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(comp)) {
      if (!graphic) graphic = g;
    } else if (auto* cg = dynamic_cast<const CanvasGroup*>(comp)) {
      if (!group) group = cg;
    } else if (auto* m = dynamic_cast<const Mask*>(comp)) {
      mask = m;
    } else if (dynamic_cast<const RectMask2D*>(comp)) {
      rectMask = true;
    }
  }
  // A 0.5 group inside another 0.5 group gives 0.25, or 0.5 when the inner one ignores its
  // parents.
  if (group) alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha;
  // A Mask counts only when its own object has an active graphic.
  const bool masking = mask && graphic;
  if (graphic) v.Visit(graphic, alpha, !masking || mask->showMaskGraphic);
  auto* rt = dynamic_cast<const RectTransform*>(go->GetTransform());
  const bool clip = (masking || rectMask) && rt;
  // Pushed after the object's own graphic was visited, so only its descendants are clipped.
  if (clip) v.PushClip(TargetBounds(rt, w));
  Transform* t = go->GetTransform();
  for (int i = 0; i < t->GetChildCount(); ++i) Walk(t->GetChild(i)->GetGameObject(), alpha, w, v);
  if (clip) v.PopClip();
}

}  // namespace

void WalkCanvas(Canvas& canvas, const Affine2D& worldToTarget, CanvasVisitor& visitor) {
  Walk(canvas.GetGameObject(), 1.0f, worldToTarget, visitor);
}

}  // namespace engine::detail
