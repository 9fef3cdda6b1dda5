// A keyboard axis (−1..1) that eases toward the keys held instead of jumping, as players expect of
// digital keys steering an analogue value.
#pragma once

namespace engine {

class KeyboardAxis {
 public:
  /// Units per second toward a held direction.
  float sensitivity = 3;
  /// Units per second back to 0 once the keys are released.
  float gravity = 3;
  /// Reversing direction starts from 0 rather than sweeping back through the old side.
  bool snap = true;

  /// Moves the value toward `target` (−1, 0 or 1) over `dt` seconds.
  void Step(float target, float dt);
  float value() const { return value_; }

 private:
  float value_ = 0;
};

}  // namespace engine
