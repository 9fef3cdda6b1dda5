// Puts a copy of the player's current character where this component stands and points the follow
// camera at it.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

namespace engine {
class VirtualCamera;
}

namespace Base::Brimwood {

class CharGenerate : public engine::Behaviour {
 public:
  /// The character templates to choose from, by name ("char_" + id).
  std::vector<engine::Prefab> characters;
  engine::Ref<engine::VirtualCamera> playerCamera;

  void Start() override;
};

}  // namespace Base::Brimwood
