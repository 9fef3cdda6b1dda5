// The base of the level's pick-ups: touched by the player's car, it hides, plays its collect effect and
// runs the actions wired on it. Each pick-up counts once.
#pragma once

#include "engine/event/ActionList.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleBurst.h"

namespace Base::Brimwood {

class CollectableItemController : public engine::Behaviour {
 public:
  /// The visible object.
  engine::Ref<engine::GameObject> item;
  /// The collect effect, shown and played.
  engine::Ref<engine::ParticleBurst> particle;
  engine::Ref<engine::Collider> collider;
  engine::ActionList OnCollected;

  void OnTriggerEnter(engine::Collider& other) override;

  /// Hides the item, switches the collider off, plays the effect and runs OnCollected.
  virtual void CollectedAction();

 protected:
  /// Whether the collider is still on, i.e. the pick-up has not been taken.
  bool IsAvailable() const;
};

}  // namespace Base::Brimwood
