// Brings the game's listener (the object it sits on, beside its AudioListener) into the menu: on Main it
// moves under the music manager at the world origin and is switched on; in every other state it is off,
// so the level's own listener is heard. Its object survives scene loads.
#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"

namespace Base {

class AudioListenerTarget : public engine::Behaviour {
 public:
  /// Subscribes for the object's whole life, so it hears Main while switched off.
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ScopedConnection subscription_;
};

}  // namespace Base
