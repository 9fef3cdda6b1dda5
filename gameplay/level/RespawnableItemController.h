// A prop that comes back: TIME_RESPAWN_CRASHABLE_ITEM seconds after the player's car last touched it,
// every object of its hierarchy returns to where it stood when the level was built.
#pragma once

#include <vector>

#include "engine/event/ActionList.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Base::Brimwood {

class RespawnableItemController : public engine::Behaviour {
 public:
  /// Shown again on respawn.
  std::vector<engine::Ref<engine::GameObject>> viewObjects;
  float timeRespawn = 0;
  bool isActivated = false;
  /// World poses of every object of the hierarchy (itself and inactive ones included), in hierarchy order.
  std::vector<engine::Vector3> itemsOriginalPosition;
  std::vector<engine::Quaternion> itemsOriginalRotation;
  engine::ActionList OnRespawn;

  /// Records the hierarchy's poses.
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Starts (or restarts) the countdown, as a touch does; for actions wired on other objects.
  void OnActivatedEvent();
  /// Puts the hierarchy back, shows the view objects and runs OnRespawn.
  void RespawnItem();

 private:
  /// The recorded transforms, matching the poses by position.
  std::vector<engine::Ref<engine::Transform>> items_;
};

}  // namespace Base::Brimwood
