// The ground of a car jump level (the City and Terrain ground volumes): the player's car touching it
// decides the run, once. Past the ramp's end it is a landing (WaitComplete); before, a fail
// (WaitGameOver). The car's wheels are rays that touch nothing, so a volume has to reach up into the
// car's body to hear a landing.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class JumpGroundController : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  /// Decides the run on the first contact of the player's car while playing.
  static void Touch(const engine::Collider& other);
};

}  // namespace Base::Brimwood
