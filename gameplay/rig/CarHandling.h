// The one place a car's own handling and the player's upgrades of it meet: the vehicle data's
// "top_speed", "acceleration", "handling" and "nitro" upgrades scale the tuning the car is built with,
// so an upgrade bought in the garage changes how the car drives from the next car built.
#pragma once

#include <cstdint>

#include "engine/vehicle/CarTuning.h"

namespace Base {
struct VehicleBase;
}

namespace Base::Brimwood {

namespace CarHandling {

/// `base` scaled by each upgrade's growth, value at its level over value at level 0: top speed scales
/// maxspeed, acceleration maxEngineTorque, handling grip and the high-speed steering lock, nitro makes
/// the nitro last longer. An upgrade the vehicle lacks, or a vehicle of nullptr, changes nothing.
engine::CarTuning Apply(const engine::CarTuning& base, const VehicleBase* vehicle);
/// Apply() with the player's vehicle record of catalogue car `carId` ("car_<id>" in the data
/// manager's vehicles); the base tuning when there is none.
engine::CarTuning ForCar(const engine::CarTuning& base, std::int32_t carId);

}  // namespace CarHandling

}  // namespace Base::Brimwood
