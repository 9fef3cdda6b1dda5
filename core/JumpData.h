// The two values of a 2D jump arc: gravity and the initial vertical speed.
#pragma once

namespace Base {

struct JumpData {
  float gravity = 0;
  float initialVelocity = 0;

  constexpr JumpData() = default;
  constexpr JumpData(float gravity_, float initialVelocity_)
      : gravity(gravity_), initialVelocity(initialVelocity_) {}
};

}  // namespace Base
