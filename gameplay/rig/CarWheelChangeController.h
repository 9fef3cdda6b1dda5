// The car's wheels: mounts the player's stored wheel when the car is made, and changes or stores the
// choice for the garage.
#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class CarController;
}

namespace Base::Brimwood {

class CarWheelChangeController : public engine::Behaviour {
 public:
  std::int32_t carID = 0;
  engine::Ref<engine::CarController> carController;

  /// Reads carID from the car's ItemIdentifier; mounts GetUserWheel() on an owned car, wheel 0 otherwise.
  void Awake() override;

  /// Replaces all four wheels with the catalogue's wheel template of that id; an id without a template
  /// is logged and leaves the wheels as they are.
  void SetWheels(std::int32_t wheelID);
  /// The wheel id stored for this car.
  std::int32_t GetUserWheel() const;
  void SetUserWheels(std::int32_t wheelID) const;
};

}  // namespace Base::Brimwood
