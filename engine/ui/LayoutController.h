// A component that sets sizes and positions during a layout rebuild: a fitter sizes its own element,
// a layout group places its children. On one object, self controllers run first.
#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayout(Axis axis) = 0;
  virtual bool controlsSelf() const { return false; }
  void SetLayoutHorizontal() { SetLayout(Axis::Horizontal); }
  void SetLayoutVertical() { SetLayout(Axis::Vertical); }
};

}  // namespace engine::ui
