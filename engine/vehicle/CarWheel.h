// One wheel of a car as it is set up: where its suspension hangs from and what it does.
#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {

struct CarWheel {
  std::string name = "Wheel";
  /// Wheel centre with the suspension at rest, in the car object's local space.
  Vector3 position;
  bool steers = false;
  bool driven = false;
  /// Rear wheels take the handbrake and the rear grip share.
  bool rear = false;
};

}  // namespace engine
