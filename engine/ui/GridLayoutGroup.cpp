/*
 * Measures and places children in equal cells. CalculateLayoutInput reports the padded size the
 * grid asks for on one axis and SetLayout places the children on one axis, both relying on
 * Columns. In flexible mode Columns reads the current width, so the width has to be settled before
 * the height is measured or the rows are placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

int CeilDiv(int a, int b) {
  // Rounds up in integers: 7 children in rows of 3 give (7 + 3 - 1) / 3 = 3 rows.
  return b <= 0 ? 0 : (a + b - 1) / b;
}

float Span(int cells, float cell, float gap) {
  // Gaps lie only between cells: 3 cells of 100 with a gap of 10 span 320.
  return cells <= 0 ? 0 : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
}

}  // namespace

int GridLayoutGroup::Columns(int count) const {
  int fixed = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return fixed;
    case Constraint::FixedRowCount:
      return std::max(1, CeilDiv(count, fixed));
    case Constraint::Flexible:
      break;
  }
  const RectTransform* rt = rectTransform();
  float width = rt ? rt->rect().width : 0;
  // The small allowance keeps an exact fit from dropping a column to rounding.
  float fit = (width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x);
  // n columns need only n - 1 gaps, hence the one spacing added to the width: 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. However narrow the rectangle, one column remains.
  return std::max(1, static_cast<int>(std::floor(fit)));
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
  int count = static_cast<int>(rectChildren().size());
  if (axis == Axis::Horizontal) {
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::Flexible) {
      // A flexible grid prefers to be about square, so 10 children ask for 4 columns, yet it can
      // shrink to one.
      preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    } else {
      minColumns = preferredColumns = Columns(count);
    }
    SetLayoutInputForAxis(padding.horizontal() + Span(minColumns, cellSize.x, spacing.x),
                          padding.horizontal() + Span(preferredColumns, cellSize.x, spacing.x), -1, axis);
    return;
  }
  int rows =
      constraint == Constraint::FixedRowCount ? std::max(1, constraintCount) : CeilDiv(count, Columns(count));
  float height = padding.vertical() + Span(rows, cellSize.y, spacing.y);
  SetLayoutInputForAxis(height, height, -1, axis);
}

void GridLayoutGroup::SetLayout(Axis axis) {
  std::vector<RectTransform*> children = rectChildren();
  int count = static_cast<int>(children.size());
  if (count == 0) return;
  // Capped at the child count so that alignment works on occupied cells, not on empty columns.
  int columns = std::min(Columns(count), count);
  int rows = CeilDiv(count, columns);
  bool horizontal = axis == Axis::Horizontal;
  int cells = horizontal ? columns : rows;
  float cell = horizontal ? cellSize.x : cellSize.y;
  float gap = horizontal ? spacing.x : spacing.y;
  float start = GetStartOffset(axis, Span(cells, cell, gap));
  for (int i = 0; i < count; ++i) {
    // With 3 columns, child 4 goes to column 1 of row 1, counting from 0.
    int index = horizontal ? i % columns : i / columns;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis,
                      start + (cell + gap) * static_cast<float>(index), cell);
  }
}

}  // namespace engine::ui
