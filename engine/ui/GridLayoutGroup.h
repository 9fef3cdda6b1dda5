// Lays its children out in cells of cellSize, row by row from the upper left. The column count is fixed,
// derived from a fixed row count, or (flexible) as many as fit the width.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(Axis axis) override;
  void SetLayout(Axis axis) override;

 private:
  /// Columns used to place `count` children in the current rectangle.
  int Columns(int count) const;
};

}  // namespace engine::ui
