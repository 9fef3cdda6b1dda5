// Runs the actions wired on a scene object when the debug mode switches on or off.
#pragma once

#include "engine/event/ActionList.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"

namespace Base {

class DebugModeListenner : public engine::Behaviour {
 public:
  engine::ActionList debugIsOn;
  engine::ActionList debugIsOff;

  void Awake() override;
  void OnDestroy() override { connection_ = {}; }

 private:
  engine::ScopedConnection connection_;
};

}  // namespace Base
