// A trigger volume around a physics prop: the prop costs no physics work (kinematic, no solid collider)
// until the player's car enters the volume; it goes back when the car leaves without hitting it, and
// stays dynamic once hit.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Base::Brimwood {

class TriggerActiveRigid : public engine::Behaviour {
 public:
  /// The prop; the volume's parent when not set.
  engine::Ref<engine::GameObject> target;
  /// The prop's body, added on demand.
  engine::Ref<engine::Rigidbody> body;
  float mass = 75;
  /// The volume's own collider, a trigger.
  engine::Ref<engine::Collider> activeCollider;
  bool isImpacted = false;
  bool isImpactedDestroyThis = true;
  /// The prop's solid collider, on only while the prop is live.
  engine::Ref<engine::Collider> interactiveCollider;
  /// Shown once the prop is hit.
  std::vector<engine::Ref<engine::GameObject>> interactiveGameOjects;

  /// The set-up: the volume, the prop's reporter, a body already on the prop made inert, the solid
  /// collider off and the hit objects hidden.
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Live: solid and dynamic; inert: kinematic with only the volume on.
  void ActiveRigid(bool active);
  /// Clears the hit, makes the prop inert and removes its body.
  void Reset();
  /// The prop was hit by the player's car: shows the hit objects and, when set, removes the volume.
  void Impact();
};

}  // namespace Base::Brimwood
