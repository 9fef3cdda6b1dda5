// Puts a test vehicle in a level as the player's car. The vehicle package registers it through `car`
// (controllable, engine running), bound by scene assembly once that package lands.
#pragma once

#include <functional>

#include "engine/object/Behaviour.h"

namespace Base {

class TestLevelController : public engine::Behaviour {
 public:
  /// Registers the test vehicle as the player's vehicle with the given control and engine state.
  std::function<void(bool controllable, bool engineRunning)> car;

  void Start() override {
    if (car) car(true, true);
  }
};

}  // namespace Base
