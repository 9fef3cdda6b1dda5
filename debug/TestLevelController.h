// Puts a test vehicle in a level as the player's car, controllable and with its engine running.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"

namespace Base {

class TestLevelController : public engine::Behaviour {
 public:
  /// The test vehicle; registered when the component starts.
  engine::Ref<engine::CarController> car;

  void Start() override {
    engine::CarController* vehicle = car.get();
    if (!vehicle) return;
    engine::PlayerVehicles::SetCurrent(vehicle);
    engine::PlayerVehicles::SetControllable(true);
    engine::PlayerVehicles::SetEngineRunning(true);
  }
};

}  // namespace Base
