// Shows the car's blob shadow only while the car is on the ground (left alone in the menu).
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class CarController;
}

namespace Base::Brimwood {

class CarShadowController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> shadow;
  engine::Ref<engine::CarController> carController;

  void Update() override;
};

}  // namespace Base::Brimwood
