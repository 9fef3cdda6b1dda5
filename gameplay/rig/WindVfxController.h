// The wind streaks around a boosting car: on at full boost, off with none.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class CarController;
}

namespace Base::Brimwood {

class WindVfxController : public engine::Behaviour {
 public:
  engine::Ref<engine::CarController> car;
  engine::Ref<engine::GameObject> windVfx;

  void SetTarget(engine::CarController* target) { car = target; }
  void FixedUpdate() override;
};

}  // namespace Base::Brimwood
