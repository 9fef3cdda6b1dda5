// A save point of a level: a box trigger that, when the player's car crosses it, becomes the place the
// car respawns at. Index 0 is the start line.
#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace Base::Brimwood {

class SavePointController : public engine::Behaviour {
 public:
  /// Taken from its own object on creation.
  engine::Ref<engine::BoxCollider> _collider;
  /// Its position in the level manager's list, numbered when the level starts.
  std::int32_t savePointIndex = 0;
  /// An optional marker, hidden once the point is reached.
  engine::Ref<engine::GameObject> cube;

  std::int32_t SavePointIndex() const { return savePointIndex; }

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetActiveCollider(bool isActive);
};

}  // namespace Base::Brimwood
