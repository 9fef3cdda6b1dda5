// The sizes the layout system reads for an element, combined from its live LayoutSources.
#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutUtility {
 public:
  /// 0 when no source has an opinion.
  static float GetMinSize(const RectTransform& rect, Axis axis);
  /// Never below the minimum.
  static float GetPreferredSize(const RectTransform& rect, Axis axis);
  static float GetFlexibleSize(const RectTransform& rect, Axis axis);
  /// Whether a LayoutElement takes the element out of its parent's layout.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui
