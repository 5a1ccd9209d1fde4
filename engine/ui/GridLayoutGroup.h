// Lays children out in a grid of equal cells: cell size, spacing, the corner and axis it fills
// from, and a fixed column or row count if wanted. LayoutRebuilder runs it.
#pragma once
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// A grid of cells.
class GridLayoutGroup : public LayoutGroup {
public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  /// Size of every cell, local units.
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  /// Fill rows first (Horizontal) or columns first.
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  /// Columns or rows of a fixed constraint.
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
  void HashSettings(uint64_t& h) const override;

private:
  void SetCellsAlongAxis(int axis);
};

}  // namespace engine
