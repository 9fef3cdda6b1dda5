// On a physics prop: tells the prop's volume when the player's car hits the prop.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

class TriggerActiveRigid;

class TriggerActiveRigidDeActive : public engine::Behaviour {
 public:
  engine::Ref<TriggerActiveRigid> triggerActiveRigid;

  /// The volume among the prop's children when scene assembly left it unset.
  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Base::Brimwood
