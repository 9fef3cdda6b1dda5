// A trigger volume that switches a group of cinematic cameras off when the player's car enters it, and
// cuts the chase camera back behind the car.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

class DeactiveCameraController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> virtualCameraContainer;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Base::Brimwood
