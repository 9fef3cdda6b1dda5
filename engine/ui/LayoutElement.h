// Overrides the sizes a layout group reads for its element (-1: leave to the other components), or
// takes the element out of its parent's layout altogether.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

class LayoutElement : public Behaviour, public LayoutSource {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  float minSize(Axis axis) const override { return axis == Axis::Horizontal ? minWidth : minHeight; }
  float preferredSize(Axis axis) const override {
    return axis == Axis::Horizontal ? preferredWidth : preferredHeight;
  }
  float flexibleSize(Axis axis) const override {
    return axis == Axis::Horizontal ? flexibleWidth : flexibleHeight;
  }
  /// Above the labels' and groups' 0, so a set value wins over a measured one.
  int layoutPriority() const override { return 1; }
};

}  // namespace engine::ui
