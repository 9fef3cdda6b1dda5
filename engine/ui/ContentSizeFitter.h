// Sizes its own element to the minimum or preferred size its components report (a label's measured
// text, a group's children), per axis; Unconstrained leaves that axis alone.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/LayoutController.h"

namespace engine::ui {

class ContentSizeFitter : public Behaviour, public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(Axis axis) override;
  bool controlsSelf() const override { return true; }
};

}  // namespace engine::ui
