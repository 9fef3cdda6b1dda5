// Turns its object about its up axis at a steady rate: the pick-ups' idle spin, so they catch the eye.
#pragma once

#include "engine/object/Behaviour.h"

namespace scenes {

class Spinner final : public engine::Behaviour {
 public:
  /// Degrees per second.
  float speed = 120;

  void Update() override;
};

}  // namespace scenes
