/*
 * Holds what layout groups share: the measured totals, the choice of children to lay out and the
 * alignment arithmetic. A derived group stores its totals with SetLayoutInputForAxis, and the size
 * getters hand them back, so they are as fresh as the last measuring pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

float LayoutGroup::minSize(Axis axis) const {
  // The first index picks minimum, preferred or flexible, the second the axis.
  return totals_[0][static_cast<int>(axis)];
}
float LayoutGroup::preferredSize(Axis axis) const {
  return totals_[1][static_cast<int>(axis)];
}
float LayoutGroup::flexibleSize(Axis axis) const {
  return totals_[2][static_cast<int>(axis)];
}

RectTransform* LayoutGroup::rectTransform() const {
  return dynamic_cast<RectTransform*>(&transform());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject().children()) {
    // Destroyed and inactive children are left out, so they take up no space or spacing.
    if (child->destroyed() || !child->activeInHierarchy()) continue;
    auto* rt = dynamic_cast<RectTransform*>(&child->transform());
    if (rt && !LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
  return axis == Axis::Horizontal ? HorizontalFraction(childAlignment)
                                  : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(Axis axis, float requiredSpace) const {
  const RectTransform* rt = rectTransform();
  float available = rt ? (axis == Axis::Horizontal ? rt->rect().width : rt->rect().height) : 0;
  // Width 500, required 300 and padding 20 on each side leave 160; centred, the start is 20 + 80 =
  // 100. When the content is too large the surplus is negative, and centred content overflows both
  // sides equally.
  float surplus = available - requiredSpace - Padding(axis);
  return LeadingPadding(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        Axis axis) {
  int a = static_cast<int>(axis);
  totals_[0][a] = totalMin;
  totals_[1][a] = totalPreferred;
  totals_[2][a] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, std::optional<float> size) {
  // Positions count from the left or the top, so larger values go right or down.
  Edge edge = axis == Axis::Horizontal ? Edge::Left : Edge::Top;
  if (size) {
    child.SetInsetAndSizeFromParentEdge(edge, pos, *size);
  } else {
    child.SetInsetFromParentEdge(edge, pos);
  }
}

}  // namespace engine::ui
