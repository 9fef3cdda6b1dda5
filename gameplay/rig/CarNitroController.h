// Nitro power: while the car boosts, a higher top speed and a stronger engine; in a Dodi Dere session
// the boost time also feeds the NitroMeter sub mission.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class CarController;
}

namespace Base::Brimwood {

class CarNitroController : public engine::Behaviour {
 public:
  /// Added to the top speed while boosting, km/h.
  static constexpr float kBoostSpeed = 30;
  static constexpr float kBoostTorqueFactor = 3;
  /// NitroMeter units per second of boost.
  static constexpr float kNitroMeterPerSecond = 5;

  engine::Ref<engine::CarController> car;
  /// The car's top speed and engine torque when the component was enabled.
  float defaultSpeed = 0;
  float defaultTorque = 0;

  /// Remembers the car's top speed and torque.
  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace Base::Brimwood
