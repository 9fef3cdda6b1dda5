// A prop the player's car knocks over: the first touch switches its trigger off and runs its crash
// actions.
#pragma once

#include "engine/event/ActionList.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

namespace Base::Brimwood {

class CrashAbleItemController : public engine::Behaviour {
 public:
  engine::Ref<engine::Collider> collider;
  engine::ActionList OnCrash;

  void OnTriggerEnter(engine::Collider& other) override;

  /// Runs OnCrash.
  virtual void CrashAction();
};

}  // namespace Base::Brimwood
