// Everything needed to build a car: body and cabin shape and colour, wheels, mass and tuning. A plain
// value, so cars can come from data files.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/vehicle/CarTuning.h"

namespace engine {

/// Lengths in metres in the car's own frame: origin at the centre of the body box, +Z forward.
struct CarBlueprint {
  std::string name = "Car";
  Vector3 bodySize{1.8f, 0.6f, 4.0f};
  Color paint{0.86f, 0.16f, 0.16f};
  /// The cabin sits on the body, `cabinOffset` along Z from its centre.
  Vector3 cabinSize{1.5f, 0.55f, 2.0f};
  float cabinOffset = -0.3f;
  Color cabinColor{0.16f, 0.2f, 0.28f};
  float wheelRadius = 0.38f;
  float wheelWidth = 0.32f;
  /// Across the axle and between axles, centre to centre.
  float wheelTrack = 1.72f;
  float wheelBase = 2.6f;
  /// Height of the wheel centres (suspension at rest) below the body's centre.
  float wheelDrop = 0.35f;
  bool frontDrive = false;
  bool rearDrive = true;
  float mass = 1200;
  /// Low and a little forward: keeps the car on its wheels and nose-down in the air.
  Vector3 centerOfMass{0, -0.3f, 0.1f};
  CarTuning tuning;
};

}  // namespace engine
