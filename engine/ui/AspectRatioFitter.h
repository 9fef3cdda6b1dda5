// Keeps its own element at a width-to-height ratio during a layout pass: one side follows the other.
// None leaves the element alone.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/LayoutController.h"

namespace engine::ui {

class AspectRatioFitter : public Behaviour, public LayoutController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth };
  AspectMode aspectMode = AspectMode::None;
  /// Width ÷ height; a ratio of 0 or less is ignored.
  float aspectRatio = 1;

  void SetLayout(Axis axis) override;
  bool controlsSelf() const override { return true; }
};

}  // namespace engine::ui
