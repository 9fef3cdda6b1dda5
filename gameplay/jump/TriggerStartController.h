// The car jump level's start volume: the player's car entering it starts the countdown. It sits on a
// layer only the player's car collides with.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class TriggerStartController : public engine::Behaviour {
 public:
  /// Goes onto the player's car's volume layer.
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Base::Brimwood
