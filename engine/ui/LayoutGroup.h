// Base of the layout groups: places the active children of its element and reports what they need.
//
// Children that ignore layout are left alone; the rest are placed inside the padding, aligned by
// childAlignment, and anchored to their parent's upper-left corner. The sizes they need go to fitters
// and to an enclosing group.
#pragma once

#include <optional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public LayoutSource, public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float minSize(Axis axis) const override;
  float preferredSize(Axis axis) const override;
  float flexibleSize(Axis axis) const override;

  void CalculateLayoutInputHorizontal() { CalculateLayoutInput(Axis::Horizontal); }
  void CalculateLayoutInputVertical() { CalculateLayoutInput(Axis::Vertical); }

 protected:
  RectTransform* rectTransform() const;
  /// The children this group places, in sibling order.
  std::vector<RectTransform*> rectChildren() const;
  float Padding(Axis axis) const {
    return axis == Axis::Horizontal ? padding.horizontal() : padding.vertical();
  }
  /// Left or top padding: where placement starts along `axis`.
  float LeadingPadding(Axis axis) const { return axis == Axis::Horizontal ? padding.left : padding.top; }
  /// 0 leading edge (left, top), 0.5 centre, 1 trailing edge.
  float AlignmentOnAxis(Axis axis) const;
  /// Where content `requiredSpace` long starts along `axis` once aligned in the padded rectangle.
  float GetStartOffset(Axis axis, float requiredSpace) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, Axis axis);
  /// Places `child` `pos` from the leading edge (left or top); sizes it when `size` is given.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, std::optional<float> size);

 private:
  float totals_[3][2] = {};  // [min, preferred, flexible][axis]
};

}  // namespace engine::ui
