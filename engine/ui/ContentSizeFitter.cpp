/*
 * Resizes its own RectTransform, one axis per call, to the minimum or preferred size LayoutUtility
 * reports. An unconstrained axis, or a transform of another type, is left as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::SetLayout(Axis axis) {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  FitMode fit = axis == Axis::Horizontal ? horizontalFit : verticalFit;
  if (!rt || fit == FitMode::Unconstrained) return;
  float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                       : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
