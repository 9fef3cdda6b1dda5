/*
 * Writes the light brake over a brake of exactly zero, so any pedal input, however small, wins; at
 * zero speed or below it adds nothing.
 */
#include "gameplay/rig/CarBrake.h"

#include "engine/vehicle/CarController.h"

namespace Base::Brimwood {

void CarBrake::LateUpdate() {
  if (!carController) return;
  engine::CarController& car = *carController;
  if (car.brake == 0 && car.throttle == 0 && car.speed() > 0) car.brake = kCoastingBrake;
}

}  // namespace Base::Brimwood
