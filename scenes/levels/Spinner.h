// Turns a level's pick-ups about their up axes at steady rates, so they catch the eye: one behaviour for
// all of them, however many a level has.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace scenes {

class Spinner final : public engine::Behaviour {
 public:
  struct Item {
    engine::Ref<engine::Transform> transform;
    /// Degrees per second.
    float speed = 120;
  };
  std::vector<Item> items;

  void Update() override;
};

}  // namespace scenes
