// Which keys, pad buttons and pad axes drive each driving action. Defaults() is the shipped table;
// game code may replace entries to rebind.
#pragma once

#include <array>
#include <vector>

#include "engine/input/DrivingInput.h"
#include "engine/input/GamepadControl.h"
#include "engine/input/KeyCode.h"

namespace engine {

/// One side of a pad axis: `sign` −1 reads the negative half (stick left or down) as 0..1.
struct AxisHalf {
  GamepadAxis axis;
  float sign = 1;

  bool operator==(const AxisHalf&) const = default;
};

class InputBindings {
 public:
  struct Action {
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> buttons;
    std::vector<AxisHalf> axes;

    bool operator==(const Action&) const = default;
  };

  /// Arrows/WASD steer and drive, Space handbrake, Shift nitro, E get in/out, Esc pause; on a pad the
  /// left stick steers, right trigger drives, left trigger brakes and reverses, South nitro, East
  /// handbrake, North get in/out, Start pause.
  static InputBindings Defaults();

  Action& operator[](DrivingAction action) { return actions_[static_cast<std::size_t>(action)]; }
  const Action& operator[](DrivingAction action) const { return actions_[static_cast<std::size_t>(action)]; }

  bool operator==(const InputBindings&) const = default;

 private:
  std::array<Action, kDrivingActionCount> actions_;
};

}  // namespace engine
