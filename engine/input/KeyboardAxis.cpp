/*
 * Eases the axis toward its target at a fixed rate, clamping each step so it cannot overshoot.
 */
#include "engine/input/KeyboardAxis.h"

#include <algorithm>

namespace engine {

void KeyboardAxis::Step(float target, float dt) {
  if (target == 0) {
    float fall = gravity * dt;
    value_ = value_ > 0 ? std::max(0.0f, value_ - fall) : std::min(0.0f, value_ + fall);
    return;
  }
  if (snap && value_ * target < 0) value_ = 0;
  float rise = sensitivity * dt;
  // From 0.9 toward 1, a rise of 0.3 stops at 1.
  value_ = target > 0 ? std::min(target, value_ + rise) : std::max(target, value_ - rise);
}

}  // namespace engine
