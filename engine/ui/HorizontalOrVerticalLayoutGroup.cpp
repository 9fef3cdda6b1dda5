/*
 * Measures and places children in a single line. CalculateLayoutInput adds up child sizes along
 * the line, takes the largest across it and stores the totals. SetLayout reads the main-axis
 * totals back to share out the actual size, so that axis must be measured before it is laid out.
 * Both get child sizes from ChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {
namespace {

float SizeOn(const Rect& r, Axis axis) {
  return axis == Axis::Horizontal ? r.width : r.height;
}

}  // namespace

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   Axis axis) const {
  Sizes s{};
  if (controls(axis)) {
    s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
         LayoutUtility::GetFlexibleSize(child, axis)};
  } else {
    float own = SizeOn(child.rect(), axis);
    // Equal minimum and preferred sizes mean an uncontrolled child's slot never shrinks below its
    // current size.
    s = {own, own, 0};
  }
  // Forced expansion gives a weight of at least 1, so children with no flexible size of their own
  // share the surplus equally.
  if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
  float totalMin = Padding(axis);
  float totalPreferred = Padding(axis);
  float totalFlexible = 0;
  std::vector<RectTransform*> children = rectChildren();
  for (const RectTransform* child : children) {
    Sizes s = ChildSizes(*child, axis);
    if (acrossAxis(axis)) {
      totalMin = std::max(s.min + Padding(axis), totalMin);
      totalPreferred = std::max(s.preferred + Padding(axis), totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing;
      totalPreferred += s.preferred + spacing;
      totalFlexible += s.flexible;
    }
  }
  // Each child added a spacing, but n children have n - 1 gaps. An empty group added none, so
  // nothing is taken off.
  if (!acrossAxis(axis) && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
  const RectTransform* self = rectTransform();
  if (!self) return;
  float size = SizeOn(self->rect(), axis);
  float alignment = AlignmentOnAxis(axis);
  std::vector<RectTransform*> children = rectChildren();

  if (acrossAxis(axis)) {
    float inner = size - Padding(axis);
    for (RectTransform* child : children) {
      Sizes s = ChildSizes(*child, axis);
      // A flexible child takes the padded room, others stop at their preferred size; the minimum
      // holds even when it is larger than that room.
      float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = GetStartOffset(axis, required);
      if (controls(axis)) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        SetChildAlongAxis(*child, axis, start + (required - SizeOn(child->rect(), axis)) * alignment,
                          std::nullopt);
      }
    }
    return;
  }

  float pos = LeadingPadding(axis);
  float flexibleShare = 0;
  float surplus = size - preferredSize(axis);
  if (surplus > 0) {
    if (flexibleSize(axis) == 0) {
      // No child takes the surplus, so the whole row shifts by the alignment. GetStartOffset
      // counts the padding itself, hence its removal here.
      pos = GetStartOffset(axis, preferredSize(axis) - Padding(axis));
    } else {
      flexibleShare = surplus / flexibleSize(axis);
    }
  }
  float minToPreferred = 0;
  // Equal totals would divide by zero below.
  if (minSize(axis) != preferredSize(axis)) {
    // With minimum 100, preferred 300 and size 150 this is 0.25: each child goes a quarter of the
    // way from its minimum to its preferred size.
    minToPreferred = std::clamp((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)), 0.0f, 1.0f);
  }
  for (RectTransform* child : children) {
    Sizes s = ChildSizes(*child, axis);
    float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
    if (controls(axis)) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      // The child keeps its size and is aligned inside its slot: a child of 60 in a slot of 100,
      // centred, starts 20 in.
      SetChildAlongAxis(*child, axis, pos + (childSize - SizeOn(child->rect(), axis)) * alignment,
                        std::nullopt);
    }
    pos += childSize + spacing;
  }
}

}  // namespace engine::ui
