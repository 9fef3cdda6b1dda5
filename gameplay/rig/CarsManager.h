// Places the player's cars in the level: the owned ones at the scene's car slots, and up to two locked
// ones that may be tried after a rewarded video.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class CarController;
}

namespace Base::Brimwood {

class CarsManager : public engine::Behaviour {
 public:
  /// The live manager (the latest created).
  static inline engine::Ref<CarsManager> instance;

  /// Placement points in order, set up in the scene; try cars take 3 and 4 and are then removed.
  std::vector<engine::Ref<engine::Transform>> carSlots;
  /// Cars the player may drive: the owned ones, plus tried ones.
  std::vector<engine::Ref<engine::CarController>> playableCars;
  /// Locked cars placed for a try after a rewarded video.
  std::vector<engine::Ref<engine::CarController>> tryCars;
  /// Catalogue ids of owned and locked cars, in catalogue order.
  std::vector<std::int32_t> idCarsUnlocked;
  std::vector<std::int32_t> idCarsNotUnlocked;

  /// Becomes instance and moves to the scene root.
  void Awake() override;
  /// SpawnCars().
  void Start() override;

  /// Places the try cars, then the owned cars around them.
  virtual void SpawnCars();
  /// True when a playable car with that catalogue id exists and its object is active.
  bool IsCarPlayable(std::int32_t id) const;
  /// Offers a rewarded video; on success the try car with that id becomes playable and the selected
  /// character gets into it.
  void TryCar(std::int32_t id);

 protected:
  /// Builds the car template of `id` under the manager at `slot`; nullptr (logged) when it is missing.
  engine::CarController* CreateCar(std::int32_t id, const engine::Transform& slot);
};

}  // namespace Base::Brimwood
