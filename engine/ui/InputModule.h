// Feeds the current EventSystem from the input system each frame: the first touch (the mouse) as
// presses, moves and releases, the bare mouse as hover, and arrow keys, the d-pad and the left stick as
// navigation, with Return or the gamepad's south button pressing the selected widget. The window build
// puts one beside its EventSystem; tests drive an EventSystem directly or through injected input.
#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/Navigation.h"

namespace engine::ui {

class EventSystem;

class InputModule final : public Behaviour {
 public:
  /// A stick held off centre moves the selection again after this delay, then at this interval.
  float repeatDelay = 0.4f;
  float repeatInterval = 0.15f;

  void Update() override;

 private:
  void Pointer(EventSystem& events);
  void Navigate(EventSystem& events);

  std::optional<Vector2> lastMouse_;
  bool touching_ = false;
  std::optional<MoveDirection> stickHeld_;
  float stickRepeatIn_ = 0;
};

}  // namespace engine::ui
