// A trigger volume that switches a group of cinematic cameras on when the player's car enters it.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

class ActiveCameraController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> virtualCameraContainer;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Base::Brimwood
