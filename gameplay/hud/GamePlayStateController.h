// Puts the game into Play when the mode scene starts.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class GamePlayStateController : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace Base::Brimwood
