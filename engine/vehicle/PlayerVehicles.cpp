/*
 * Keeps the player's input on one car at a time by clearing the old car's flag before setting the
 * new one's.
 */
#include "engine/vehicle/PlayerVehicles.h"

#include "engine/vehicle/CarController.h"

namespace engine {

void PlayerVehicles::SetCurrent(CarController* car) {
  // The car left behind keeps its control and engine flags.
  if (CarController* previous = current_.get(); previous && previous != car) previous->usePlayerInput = false;
  current_ = car;
  if (car) car->usePlayerInput = true;
}

void PlayerVehicles::SetControllable(bool controllable) {
  if (CarController* car = current_.get()) car->canControl = controllable;
}

void PlayerVehicles::SetEngineRunning(bool running) {
  if (CarController* car = current_.get()) car->engineRunning = running;
}

}  // namespace engine
