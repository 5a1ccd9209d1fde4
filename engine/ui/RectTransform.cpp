/*
 * Derives a rectangle from the parent's rectangle, the anchors, the pivot and the size delta, and
 * keeps the local position in step with it. The anchored position is not stored: it is the local
 * position minus _anchorRef, so the two must be updated in the right order. Setters change their
 * fields and call Recalculate, which passes a changed rectangle on to the children.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

Rect RectTransform::ParentRect() const {
  // Under a parent that is not a RectTransform, the anchors work on a default Rect.
  if (auto* p = dynamic_cast<const RectTransform*>(GetParent())) return p->_rect;
  return {};
}

void RectTransform::Recalculate(bool keepAnchoredPosition) {
  // Must be read before _anchorRef changes, since it is measured from the old reference point.
  Vector2 anchored = GetAnchoredPosition();
  Rect pr = ParentRect();
  Vector2 minPos = pr.Min() + Vector2::Scale(pr.Size(), _anchorMin);
  Vector2 maxPos = pr.Min() + Vector2::Scale(pr.Size(), _anchorMax);
  // With a parent spanning -100 to 100, anchors 0.25 and 0.75, pivot 0.5 and a size delta of 20,
  // the anchors lie at -50 and 50, the reference at 0, the width is 120 and the rect starts at -60
  // from the pivot.
  _anchorRef = Lerp2(minPos, maxPos, _pivot);
  Vector2 size = (maxPos - minPos) + _sizeDelta;
  Rect rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
  if (keepAnchoredPosition) {
    Vector3 local = GetLocalPosition();
    Vector2 want = _anchorRef + anchored;
    if (local.x != want.x || local.y != want.y) SetLocalPosition({want.x, want.y, local.z});
  }
  // Children depend only on this rect, so an unchanged one ends the cascade here.
  if (rect == _rect) return;
  // Stored before the loop because the children read it through ParentRect.
  _rect = rect;
  ++_rectVersion;
  for (Transform* child : GetChildren()) {
    if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Recalculate(true);
  }
}

void RectTransform::OnWorldChanged() {
  Vector3 local = GetLocalPosition();
  // OnParentChanged uses this flag to tell whether the reparenting moved the local position, so it
  // relies on this method having run first.
  _localMoved = local != _lastLocal;
  _lastLocal = local;
}

void RectTransform::OnParentChanged() {
  // SetParent keeping the world pose moves the local position: then the anchored position
  // follows from it; otherwise the anchored position stays and the local position follows.
  Recalculate(!_localMoved);
  _localMoved = false;
}

void RectTransform::ForceUpdateRectTransforms() { Recalculate(true); }

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == _anchorMin) return;
  _anchorMin = v;
  Recalculate(true);
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == _anchorMax) return;
  _anchorMax = v;
  Recalculate(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  // Both anchors are set before the one Recalculate, so no rect is built from one new and one old
  // anchor.
  _anchorMax = max;
  Recalculate(true);
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == _pivot) return;
  _pivot = v;
  Recalculate(true);
}

Vector2 RectTransform::GetAnchoredPosition() const {
  Vector3 local = GetLocalPosition();
  return Vector2(local.x, local.y) - _anchorRef;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  Vector3 local = GetLocalPosition();
  Vector2 want = _anchorRef + p;
  if (local.x != want.x || local.y != want.y) SetLocalPosition({want.x, want.y, local.z});
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == _sizeDelta) return;
  _sizeDelta = v;
  Recalculate(true);
}

// The lower-left corner measured from the lower-left anchor: anchored 10, size delta 100 and pivot
// 0.5 give -40, and GetOffsetMax gives 60.
Vector2 RectTransform::GetOffsetMin() const {
  return GetAnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::GetOffsetMax() const {
  return GetAnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

// Moves the lower-left corner and leaves the opposite one in place. Going from -40 to -20 with a
// size delta of 100, pivot 0.5 and anchored 10 gives a size delta of 80 and anchored 20, so the
// max offset stays 60.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - GetOffsetMin();
  Vector2 anchored = GetAnchoredPosition() + Vector2::Scale(offset, Vector2::One() - _pivot);
  SetSizeDelta(_sizeDelta - offset);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - GetOffsetMax();
  Vector2 anchored = GetAnchoredPosition() + Vector2::Scale(offset, _pivot);
  SetSizeDelta(_sizeDelta + offset);
  SetAnchoredPosition(anchored);
}

// Corners run clockwise from the bottom left.
void RectTransform::GetLocalCorners(Vector3 c[4]) const {
  c[0] = {_rect.x, _rect.y, 0};
  c[1] = {_rect.x, _rect.yMax(), 0};
  c[2] = {_rect.xMax(), _rect.yMax(), 0};
  c[3] = {_rect.xMax(), _rect.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
  GetLocalCorners(c);
  float z = GetPosition().z;
  for (int i = 0; i < 4; ++i) {
    Vector2 w = TransformPoint(c[i]);
    // Replaces each local corner in place; all four take the object's own z.
    c[i] = {w.x, w.y, z};
  }
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = static_cast<int>(axis);
  Vector2 parentSize = ParentRect().Size();
  Vector2 anchorSpan = _anchorMax - _anchorMin;
  Vector2 delta = _sizeDelta;
  // The anchors already contribute their share of the parent: for a size of 150 in a parent of 200
  // with an anchor span of 0.5, the delta is 150 - 100 = 50.
  At(delta, a) = size - At(parentSize, a) * At(anchorSpan, a);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  Vector2 amin = _anchorMin, amax = _anchorMax, delta = _sizeDelta;
  At(amin, axis) = At(amax, axis) = end ? 1.0f : 0.0f;
  At(delta, axis) = size;
  _anchorMin = amin;
  _anchorMax = amax;
  _sizeDelta = delta;
  // Read before Recalculate moves the reference point, so the other axis keeps its anchored
  // position when it is written back below.
  Vector2 anchored = GetAnchoredPosition();
  Recalculate(false);
  Vector2 pivot = _pivot;
  // With inset 10, size 40 and pivot 0.5, this gives 30 from the left or bottom edge and -30 from
  // the right or top.
  At(anchored, axis) = end ? -inset - size * (1.0f - At(pivot, axis)) : inset + size * At(pivot, axis);
  SetAnchoredPosition(anchored);
}

}  // namespace engine
