// The finish line of a ramp level: the player's car crossing it reports the race time and a perfect run,
// stops the car and ends the level (WaitComplete). It fires once.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class FinishTrigger : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Base::Brimwood
