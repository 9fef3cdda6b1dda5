// A small driving world for vehicle tests and benchmarks: flat ground, an optional kicker ramp and a
// car built by CarFactory, parked at the origin facing +Z.
#pragma once

#include "engine/math/Vector.h"
#include "engine/vehicle/CarBlueprint.h"
#include "engine/vehicle/CarController.h"

namespace testing_support {

/// A 600 m square of ground with its top at y = 0.
void FlatGround();
/// A straight kicker whose top rises from the ground at z = `start` to `height` over `length` metres.
void Kicker(float start, float length = 10, float height = 3);
/// A car of `blueprint` with its wheels resting on the ground at `position` (x, z), heading +Z.
engine::CarController& ParkedCar(engine::Vector3 position = {}, const engine::CarBlueprint& blueprint = {});

}  // namespace testing_support
