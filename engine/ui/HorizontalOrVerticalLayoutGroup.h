// Lays children out in a row or a column: spacing, control of their sizes, expansion into spare
// room, scale and reversed order. The Horizontal and Vertical layout groups pick the axis.
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// The shared row/column algorithm.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
  /// Gap between children, local units.
  float spacing = 0.0f;
  /// Give children spare room along each axis (as if flexible 1).
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  /// Set the children's sizes (else only their positions).
  bool childControlWidth = true;
  bool childControlHeight = true;
  /// Count children at their local scale.
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  /// Lay out the last child first.
  bool reverseArrangement = false;

protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);
  void HashSettings(uint64_t& h) const override;

private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

}  // namespace engine
