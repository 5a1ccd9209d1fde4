/*
 * Answers what size an object wants on an axis by asking its live layout elements and letting
 * priority decide between them. The public getters go through Property, which uses Read to pick
 * the width or height getter. Min and preferred are resolved separately, so they may come from
 * different components.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

enum class Prop { Min, Preferred, Flexible };

float Read(const ILayoutElement& e, Prop p, int axis) {
  switch (p) {
    case Prop::Min:
      return axis == 0 ? e.GetMinWidth() : e.GetMinHeight();
    case Prop::Preferred:
      return axis == 0 ? e.GetPreferredWidth() : e.GetPreferredHeight();
    case Prop::Flexible:
      return axis == 0 ? e.GetFlexibleWidth() : e.GetFlexibleHeight();
  }
  return 0;
}

// The value of the highest-priority element that has an opinion (the largest among equals).
float Property(const RectTransform* rt, Prop p, int axis, float fallback) {
  // A null transform gives 0, whatever the fallback.
  if (!rt) return 0;
  float value = fallback;
  int best = INT_MIN;
  for (const auto& c : rt->GetGameObject()->GetAllComponents()) {
    if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    float v = Read(*e, p, axis);
    // A negative value drops out before priorities are compared, while 0 counts as an answer. With
    // 100 at priority 0 and 50 at priority 1 the result is 50; if the second reports -1 it is 100.
    if (v < 0) continue;
    int prio = e->GetLayoutPriority();
    if (prio > best) {
      best = prio;
      value = v;
    } else if (prio == best && v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
  return Property(rt, Prop::Min, axis, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
  // A min of 80 with a preferred size of 50 gives 80.
  return std::max(Property(rt, Prop::Min, axis, 0), Property(rt, Prop::Preferred, axis, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
  return Property(rt, Prop::Flexible, axis, 0);
}

}  // namespace engine
