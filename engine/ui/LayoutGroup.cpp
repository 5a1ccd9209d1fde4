/*
 * Gathers the children a group arranges, stores the totals worked out for each axis and turns
 * distances from the top or left edge into anchored positions. CalculateLayoutInputHorizontal
 * refills _rectChildren, so it must run before code that relies on that list.
 * ComputeLayoutSignature collects the children afresh and hashes them with the group's own
 * settings, which is how a changed input is noticed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// One live ignorer that says yes is enough; disabled or dying ones have no say.
bool Ignores(const GameObject* go) {
  for (const auto& c : go->GetAllComponents()) {
    if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
    if (auto* ig = dynamic_cast<const ILayoutIgnorer*>(c.get()); ig && ig->IgnoreLayout()) return true;
  }
  return false;
}
}  // namespace

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
  out.clear();
  for (Transform* t : GetTransform()->GetChildren()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    GameObject* go = t->GetGameObject();
    if (!rt || !go->IsActiveSelf() || go->IsDestroying() || Ignores(go)) continue;
    out.push_back(rt);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(_rectChildren); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  At(_totalMin, axis) = min;
  At(_totalPreferred, axis) = preferred;
  At(_totalFlexible, axis) = flexible;
}

// Reads the anchor as a cell of a 3x3 grid numbered row by row from the top left: value 5 gives 5
// % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
  float available = Get(GetRectTransform()->GetSize(), axis);
  // With 200 available, padding of 10 on both sides and 100 of content, surplus is 80; centred,
  // the content starts at 10 + 40 = 50. Content that is too large makes surplus negative, so
  // unless aligned to the start it begins before the padding.
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
  if (!rect) return;
  SetChildAlongAxis(rect, axis, pos, Get(rect->GetSizeDelta(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
  if (!rect) return;
  // Both anchors meet in one point, so from here the size delta is the full size. This resets the
  // anchors of both axes, even though only one is being placed.
  rect->SetAnchors({0, 1}, {0, 1});
  Vector2 delta = rect->GetSizeDelta();
  At(delta, axis) = size;
  rect->SetSizeDelta(delta);
  Vector2 anchored = rect->GetAnchoredPosition();
  float pivot = Get(rect->GetPivot(), axis);
  // The anchored position locates the pivot, and y grows upwards while pos grows downwards. With
  // pos 10, size 40, pivot 0.5 and scale 1, x becomes 30 and y becomes -30.
  At(anchored, axis) =
      axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
  rect->SetAnchoredPosition(anchored);
}

uint64_t LayoutGroup::ComputeLayoutSignature() const {
  uint64_t h = 0xcbf29ce484222325ull;
  RectTransform* rt = GetRectTransform();
  if (!rt) return h;
  Mix(h, rt->GetSize().x);
  Mix(h, rt->GetSize().y);
  Mix(h, padding.left);
  Mix(h, padding.right);
  Mix(h, padding.top);
  Mix(h, padding.bottom);
  Mix(h, static_cast<uint64_t>(childAlignment));
  HashSettings(h);
  // A separate list leaves _rectChildren as the last pass filled it.
  CollectChildren(_signatureScratch);
  // Order counts in the hash, so reordering children changes it. Their positions are left out, so
  // moving a child does not by itself change this signature.
  for (RectTransform* c : _signatureScratch) {
    Mix(h, c->GetInstanceID());
    for (int axis = 0; axis < 2; ++axis) {
      Mix(h, LayoutUtility::GetMinSize(c, axis));
      Mix(h, LayoutUtility::GetPreferredSize(c, axis));
      Mix(h, LayoutUtility::GetFlexibleSize(c, axis));
    }
    Mix(h, c->GetSizeDelta().x);
    Mix(h, c->GetSizeDelta().y);
    Mix(h, c->GetLocalScale().x);
    Mix(h, c->GetLocalScale().y);
    Mix(h, c->GetPivot().x);
    Mix(h, c->GetPivot().y);
  }
  return h;
}

}  // namespace engine
