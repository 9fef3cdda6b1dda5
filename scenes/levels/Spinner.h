// Turns a level's pick-ups about their up axes at steady rates, so they catch the eye: one behaviour for
// all of them, however many a level has. The turn is drawn, not simulated (MeshRenderer::spin), so the
// frame loop pays nothing per pick-up and the triggers stay still.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace scenes {

class Spinner final : public engine::Behaviour {
 public:
  struct Item {
    /// The spun part: the renderers below it turn about its up axis.
    engine::Ref<engine::Transform> transform;
    /// Degrees per second.
    float speed = 120;
  };
  std::vector<Item> items;

  /// Hands each item's speed to the renderers below it, which are all built by then.
  void Start() override;
};

}  // namespace scenes
