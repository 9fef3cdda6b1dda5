// The shared arithmetic of the horizontal and vertical groups: children in a row or a column.
//
// Along the main axis each child gets its minimum, grows towards its preferred size as room allows,
// then shares what is left by flexible size; across it, a child fills the padded rectangle when
// flexible (or when the group forces expansion), else takes its preferred size. Without child size
// control, children keep their own sizes and are only placed.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void CalculateLayoutInput(Axis axis) override;
  void SetLayout(Axis axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Sizes {
    float min, preferred, flexible;
  };
  Sizes ChildSizes(const RectTransform& child, Axis axis) const;
  bool controls(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
  bool expands(Axis axis) const {
    return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
  }
  bool acrossAxis(Axis axis) const { return vertical_ != (axis == Axis::Vertical); }

  bool vertical_;
};

}  // namespace engine::ui
