// The simpler splash: shows for a fixed time, then opens the menu. The game starts on AdsSplash instead;
// this one boots nothing.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace Base {

class SplashScreenController final : public engine::Behaviour {
 public:
  /// Seconds of game time before the menu loads.
  float waitTime = 0;

  /// Waits waitTime, then loads "MainMenu" in place of every open scene.
  void Start() override;

 private:
  engine::Routine WaitThenLoadMenu();
};

}  // namespace Base
