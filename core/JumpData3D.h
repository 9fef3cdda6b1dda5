// The two values of a 3D jump arc: gravity and the initial velocity, as vectors.
#pragma once

#include "engine/math/Vector.h"

namespace Base {

struct JumpData3D {
  engine::Vector3 gravity;
  engine::Vector3 initialVelocity;

  constexpr JumpData3D() = default;
  constexpr JumpData3D(engine::Vector3 gravity_, engine::Vector3 initialVelocity_)
      : gravity(gravity_), initialVelocity(initialVelocity_) {}
};

}  // namespace Base
