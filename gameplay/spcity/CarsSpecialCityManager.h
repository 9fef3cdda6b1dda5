// Places the player's current car in the city at one of the car slots, chosen at random; the car
// respawns there after leaving the level.
#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/vehicle/CarController.h"
#include "gameplay/rig/CarsManager.h"

namespace Base::Brimwood {

class CarsSpecialCityManager : public CarsManager {
 public:
  engine::Ref<engine::CarController> currentCar;
  /// The slot the car was placed at.
  engine::Ref<engine::Transform> carSpawnPosition;

  /// The live cars manager when it is the city's, else nullptr.
  static CarsSpecialCityManager* Current();

  engine::CarController* CurrentCar() const { return currentCar.get(); }
  engine::Transform* CarSpawnPosition() const { return carSpawnPosition.get(); }

  /// The player's current car at a random slot, reporting its drifts and air time; it is the only
  /// playable car.
  void SpawnCars() override;
};

}  // namespace Base::Brimwood
