// A volume that shows its effects (which start when shown) when the player's car enters it.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

class ParticleTrigger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> vfxs;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Base::Brimwood
