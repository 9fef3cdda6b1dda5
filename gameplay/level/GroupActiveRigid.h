// A group of physics props that are made live or reset together.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

class TriggerActiveRigid;

class GroupActiveRigid : public engine::Behaviour {
 public:
  /// Every prop volume among the children, collected on creation.
  std::vector<engine::Ref<TriggerActiveRigid>> _activeRigiControllers;

  void Awake() override;

  void ActiveRigids();
  void ResetRigids();
};

}  // namespace Base::Brimwood
