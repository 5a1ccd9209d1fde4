/*
 * Finds layouts whose signature changed, climbs from each to its layout root and rebuilds the
 * outermost roots. Calc gathers sizes from the children up and Control applies them from the
 * parent down, first for widths and then for heights. Since a rebuild can change the inputs of
 * other controllers, RebuildDirty compares signatures again for a few rounds until nothing
 * differs.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Bounds the work when layouts keep changing each other's inputs. A difference left after the last
// round shows up at the next RebuildDirty, because the stored signature is the one taken before
// the rebuild.
constexpr int MAX_ROUNDS = 4;

std::vector<Ref<RectTransform>>& Marked() {
  static std::vector<Ref<RectTransform>> marked;
  return marked;
}

bool Live(const Component* c) { return c->IsActiveAndEnabled() && !c->IsDestroying(); }

template <class T>
bool HasEnabled(const GameObject* go) {
  for (const auto& c : go->GetAllComponents()) {
    if (dynamic_cast<const T*>(c.get()) && Live(c.get())) return true;
  }
  return false;
}

// Children go first because a parent's totals are built from theirs. A disabled group still lets
// the walk go deeper, but only live elements are asked to calculate.
void Calc(RectTransform* rt, int axis) {
  GameObject* go = rt->GetGameObject();
  if (!go->IsActiveSelf() || go->IsDestroying()) return;
  bool anyElement = false, hasGroup = false;
  for (const auto& c : go->GetAllComponents()) {
    if (dynamic_cast<const ILayoutGroup*>(c.get())) hasGroup = true;
    if (dynamic_cast<const ILayoutElement*>(c.get()) && Live(c.get())) anyElement = true;
  }
  if (!anyElement && !hasGroup) return;  // nothing here is laid out; deeper layouts are roots of their own
  for (Transform* t : rt->GetChildren()) {
    if (auto* child = dynamic_cast<RectTransform*>(t)) Calc(child, axis);
  }
  // Looks the list up again at each step, so no iterator is held across a call into a component.
  for (size_t i = 0; i < go->GetAllComponents().size(); ++i) {
    Component* c = go->GetAllComponents()[i].get();
    auto* e = dynamic_cast<ILayoutElement*>(c);
    if (!e || !Live(c)) continue;
    if (axis == 0) {
      e->CalculateLayoutInputHorizontal();
    } else {
      e->CalculateLayoutInputVertical();
    }
  }
}

// The object's own controllers run before the descent, so children work with the size their parent
// has just given them. An object without a live controller ends the descent.
void Control(RectTransform* rt, int axis) {
  GameObject* go = rt->GetGameObject();
  if (!go->IsActiveSelf() || go->IsDestroying() || !HasEnabled<ILayoutController>(go)) return;
  // Controllers of their own rect first, then those that place children inside it.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < go->GetAllComponents().size(); ++i) {
      Component* c = go->GetAllComponents()[i].get();
      auto* ctrl = dynamic_cast<ILayoutController*>(c);
      if (!ctrl || !Live(c)) continue;
      bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
      if (self != (pass == 0)) continue;
      if (axis == 0) {
        ctrl->SetLayoutHorizontal();
      } else {
        ctrl->SetLayoutVertical();
      }
    }
  }
  for (Transform* t : rt->GetChildren()) {
    if (auto* child = dynamic_cast<RectTransform*>(t)) Control(child, axis);
  }
}

// The order matters: heights may depend on final widths, as with wrapped text, so widths must be
// applied before heights are calculated.
void Rebuild(RectTransform* root) {
  Calc(root, 0);
  Control(root, 0);
  Calc(root, 1);
  Control(root, 1);
}

// The topmost object of the chain of layout groups above rt (nullptr when nothing lays rt out).
RectTransform* LayoutRoot(RectTransform* rt) {
  if (!rt) return nullptr;
  RectTransform* root = rt;
  while (auto* p = dynamic_cast<RectTransform*>(root->GetParent())) {
    // Only a live group extends the chain; a parent with just a self controller, such as a size
    // fitter, ends it.
    if (!HasEnabled<ILayoutGroup>(p->GetGameObject())) break;
    root = p;
  }
  if (root == rt && !HasEnabled<ILayoutController>(rt->GetGameObject())) return nullptr;
  return root;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
  if (rt) Rebuild(rt);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
  if (rt) Marked().emplace_back(rt);
}

void LayoutRebuilder::RebuildDirty() {
  std::vector<RectTransform*> roots;
  for (const Ref<RectTransform>& r : Marked()) {
    if (RectTransform* root = LayoutRoot(r.Get())) roots.push_back(root);
  }
  // Emptied before any rebuild, so a mark made while layouts run is kept for the next call.
  Marked().clear();
  for (int round = 0; round < MAX_ROUNDS; ++round) {
    for (LayoutController* c : LayoutController::GetAll()) {
      if (!Live(c) || !c->GetRectTransform()) {
        // Forgetting the signature makes the controller count as changed once it is live again,
        // even if its inputs are the same.
        c->_hasSignature = false;
        continue;
      }
      uint64_t sig = c->ComputeLayoutSignature();
      if (c->_hasSignature && sig == c->_lastSignature) continue;
      // Stored before the rebuild, so a layout that alters its own inputs, such as its size,
      // differs in the next round and runs again until it settles.
      c->_lastSignature = sig;
      c->_hasSignature = true;
      if (RectTransform* root = LayoutRoot(c->GetRectTransform())) roots.push_back(root);
    }
    if (roots.empty()) return;
    // Sorting by address only brings duplicates together for unique; it gives the roots no
    // meaningful order.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    // A root inside another root's subtree is rebuilt with it.
    std::vector<RectTransform*> outer;
    for (RectTransform* r : roots) {
      bool inside = std::any_of(roots.begin(), roots.end(),
                                [r](RectTransform* o) { return o != r && r->IsChildOf(o); });
      if (!inside) outer.push_back(r);
    }
    for (RectTransform* r : outer) {
      // A marked root may sit under an inactive parent; it is skipped and its mark is already
      // gone.
      if (r->GetGameObject()->IsActiveInHierarchy()) Rebuild(r);
    }
    roots.clear();
  }
}

}  // namespace engine
