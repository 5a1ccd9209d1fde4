/*
 * Places children in equal cells, filling rows or columns from a chosen corner. The two Calculate
 * methods turn the child count and the constraint into a wanted width and height, and
 * SetCellsAlongAxis then does the placing. Its horizontal pass only sizes the children, while its
 * vertical pass positions them on both axes. The passes share _rectChildren, and the vertical ones
 * read the rect's current width, so the horizontal passes have to come first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::HashSettings(uint64_t& h) const {
  Mix(h, cellSize.x);
  Mix(h, cellSize.y);
  Mix(h, spacing.x);
  Mix(h, spacing.y);
  // Packs four settings into separate bits: UpperRight, Vertical, FixedColumnCount and a count of
  // 3 give 1 + 16 + 256 + 12288 = 12561. A new enum value must still fit its four bits.
  Mix(h, static_cast<uint64_t>(startCorner) | static_cast<uint64_t>(startAxis) << 4 |
             static_cast<uint64_t>(constraint) << 8 | static_cast<uint64_t>(constraintCount) << 12);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(_rectChildren.size());
  int minColumns = 0, preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up to whole columns; the 0.001 stops a division error from adding one. With 3 rows, 7
    // children need 3 columns and 6 need 2.
    minColumns = preferredColumns =
        static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 10 children give a root of 3.16, so 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  // Every column brings a gap, so the last one is taken off again: 3 columns of 100 with spacing
  // 10 and padding 20 need 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(padding.Horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                        padding.Horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1,
                        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(_rectChildren.size());
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCount;
  } else {
    float width = GetRectTransform()->GetSize().x;
    // Adding one spacing makes up for the last cell having no gap after it. Cells of 100 with
    // spacing 10 fit three times in 320, as 330 / 110 = 3, and the 0.001 keeps rounding from
    // losing the third.
    int cellCountX =
        std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                (cellSize.x + spacing.x))));
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
  }
  float minSpace = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const int n = static_cast<int>(_rectChildren.size());
  if (axis == 0) {
    // Sizes first; positions need both axes and are set in the vertical pass.
    for (RectTransform* c : _rectChildren) {
      // With both anchors on the same point, the size delta is the child's full size.
      c->SetAnchors({0, 1}, {0, 1});
      c->SetSizeDelta(cellSize);
    }
    return;
  }
  const Vector2 size = GetRectTransform()->GetSize();
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = std::max(1, constraintCount);
    // A whole-number round up: 7 children in 3 columns take 2 + 1 = 3 rows.
    if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = std::max(1, constraintCount);
    if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
  } else {
    // A cell step of zero or less cannot be divided by, so the room counts as unlimited and is cut
    // down to the child count below.
    cellCountX =
        cellSize.x + spacing.x <= 0
            ? INT_MAX
            : std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) /
                                                      (cellSize.x + spacing.x))));
    cellCountY =
        cellSize.y + spacing.y <= 0
            ? INT_MAX
            : std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) /
                                                      (cellSize.y + spacing.y))));
  }
  // Relies on the order of the Corner values: the remainder tells right from left and the quotient
  // lower from upper, so LowerLeft (2) gives 0 and 1.
  const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Narrows the room to the cells really used, so that alignment moves the filled block. Room
    // for 4 by 5 cells with 6 children becomes 4 by 2. The inner max keeps the clamp range valid
    // when there are no children.
    actualX = std::clamp(cellCountX, 1, std::max(1, n));
    actualY = std::clamp(cellCountY, 1,
                         std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis)))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, std::max(1, n));
    actualX = std::clamp(cellCountX, 1,
                         std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis)))));
  }
  Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                   actualY * cellSize.y + (actualY - 1) * spacing.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Mirrors inside the used block: of 4 columns, column 0 becomes 3, so a short last row starts
    // at the right.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    RectTransform* c = _rectChildren[static_cast<size_t>(i)];
    SetChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x, 1.0f);
    SetChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y, 1.0f);
  }
}

}  // namespace engine
