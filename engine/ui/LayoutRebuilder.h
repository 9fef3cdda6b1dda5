// Runs a layout pass over an element's subtree.
//
// For the horizontal axis then the vertical one, the sizes are gathered children first and then set
// parents first (fitters before groups on one object), so a label's height is measured at the width its
// group has just given it.
#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine::ui
