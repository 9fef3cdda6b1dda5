// An invisible volume under or around the course: the player's car touching it has left the level.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class OutLevelController : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  /// Reports the fall while playing, unless a respawn is already pending.
  static void Report(const engine::Collider& other);
};

}  // namespace Base::Brimwood
