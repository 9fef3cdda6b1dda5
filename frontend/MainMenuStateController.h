// Starts the menu scene: the Main state at normal speed, the loading overlay of a return from a level put
// away, and the screens the registry was asked to come back to opened.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class MainMenuStateController : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace Base::Brimwood
