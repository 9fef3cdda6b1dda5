// The car jump level's end volume at the ramp's end: the player's car entering it stops the countdown
// and starts the jump, measured from this volume. It sits on a layer only the player's car collides with.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class TriggerEndController : public engine::Behaviour {
 public:
  /// Goes onto the player's car's volume layer.
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Base::Brimwood
