// Holds a coasting car gently: no pedal at all while rolling forward puts a light brake on.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class CarController;
}

namespace Base::Brimwood {

class CarBrake : public engine::Behaviour {
 public:
  static constexpr float kCoastingBrake = 0.1f;

  engine::Ref<engine::CarController> carController;

  void LateUpdate() override;
};

}  // namespace Base::Brimwood
