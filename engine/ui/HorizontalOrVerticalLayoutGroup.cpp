/*
 * Lays children out in a line on one axis and side by side with its edges on the other.
 * CalcAlongAxis adds up the children's minimum, preferred and flexible sizes and stores the
 * totals; SetChildrenAlongAxis reads them back to share out the real size. Both get child sizes
 * from GetChildSizes under the same settings, so the totals match what is placed. For a given axis
 * the calculation must therefore run before the placing, with the children and settings unchanged
 * in between.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void HorizontalOrVerticalLayoutGroup::HashSettings(uint64_t& h) const {
  Mix(h, spacing);
  // Gives each switch its own bit, so no two combinations look alike: the defaults, with expansion
  // and control on, make 1 + 2 + 4 + 8 = 15.
  uint64_t flags = static_cast<uint64_t>(childForceExpandWidth) | uint64_t{childForceExpandHeight} << 1 |
                   uint64_t{childControlWidth} << 2 | uint64_t{childControlHeight} << 3 |
                   uint64_t{childScaleWidth} << 4 | uint64_t{childScaleHeight} << 5 |
                   uint64_t{reverseArrangement} << 6;
  Mix(h, flags);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled counts with its present size as both minimum and
  // preferred, so a lack of room cannot squeeze its cell.
  if (!controlSize) {
    min = Get(child->GetSizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Expansion only raises the value: 0 becomes 1, but a child that asks for 3 keeps 3.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis runs across the line: axis 1 for a row, axis 0 for a column.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : _rectChildren) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      float s = Get(child->GetLocalScale(), axis);
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      // Across the line children do not add up, so the largest one decides; without children only
      // the padding remains.
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !_rectChildren.empty()) {
    // The loop added a gap after the last child too. Sizes 50 and 30 with spacing 10 give 100
    // there and 90 here.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // A child may prefer less than its minimum; the total must not, because the placing interpolates
  // from minimum to preferred.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = Get(GetRectTransform()->GetSize(), axis);
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const int count = static_cast<int>(_rectChildren.size());
  auto childAt = [&](int i) {
    return _rectChildren[static_cast<size_t>(reverseArrangement ? count - 1 - i : i)];
  };

  if (alongOtherAxis) {
    const float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    for (int i = 0; i < count; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      float scale = useScale ? Get(child->GetLocalScale(), axis) : 1.0f;
      // A flexible child fills the inner size, others stop at their preferred size. With 80
      // inside, a preferred 50 gives 50, or 80 if flexible. A minimum above 80 wins and the child
      // sticks out.
      float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
      float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        // The child keeps its own size and is aligned within its cell: a 50 wide child in an 80
        // wide cell at alignment 0.5 moves by 15.
        float offsetInCell = (required - Get(child->GetSizeDelta(), axis)) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexibleMultiplier = 0;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // Nobody takes the spare room, so the line moves as one block. The offset is asked for without
    // padding, which the preferred total includes.
    if (GetTotalFlexibleSize(axis) == 0) {
      pos = GetStartOffset(
          axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0) {
      // Room per flexible unit: a surplus of 60 over a total of 3 gives 20, so a child with
      // flexible 2 grows by 40.
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. Otherwise this is how far the line gets from minimum to
  // preferred: totals of 100 and 200 in a size of 150 give 0.5. Below the minimum it stays 0 and
  // the children overflow.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (int i = 0; i < count; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scale = useScale ? Get(child->GetLocalScale(), axis) : 1.0f;
    float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      float offsetInCell = (childSize - Get(child->GetSizeDelta(), axis)) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
    }
    // The totals counted scaled sizes, so the step is scaled as well. It advances by the cell,
    // even if the child inside it was smaller.
    pos += childSize * scale + spacing;
  }
}

}  // namespace engine
