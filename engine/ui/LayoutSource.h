// What a component tells the layout system about its element's size along an axis.
//
// Sizes are minimum, preferred and flexible (share of spare room). A negative value means "no opinion";
// among the sources on one object the highest priority with an opinion wins, ties take the largest.
#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  /// Called children first, before any size is read for `axis` (groups total their children here).
  virtual void CalculateLayoutInput(Axis /*axis*/) {}
  virtual float minSize(Axis axis) const = 0;
  virtual float preferredSize(Axis axis) const = 0;
  virtual float flexibleSize(Axis axis) const = 0;
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::ui
