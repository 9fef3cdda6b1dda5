// Where a window build's input comes from: InputSystem polls it at the start of every frame and it
// answers by injecting events. Tests and headless runs have none and inject events themselves.
#pragma once

namespace engine {

class InputSystem;

class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Poll(InputSystem& input) = 0;
};

}  // namespace engine
