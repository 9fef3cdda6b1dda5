// Puts the game into Ready when the mode scene starts.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class GamePlayReadyStateController : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace Base::Brimwood
