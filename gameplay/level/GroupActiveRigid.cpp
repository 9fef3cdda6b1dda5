/*
 * Caches the prop volumes below this object in Awake, then passes activation or reset on to each
 * of them, skipping those that no longer exist.
 */
#include "gameplay/level/GroupActiveRigid.h"

#include "gameplay/level/TriggerActiveRigid.h"

namespace Base::Brimwood {

void GroupActiveRigid::Awake() {
  // Clearing first keeps entries already in the public list from being held twice.
  _activeRigiControllers.clear();
  for (TriggerActiveRigid* prop : GetComponentsInChildren<TriggerActiveRigid>(true))
    _activeRigiControllers.emplace_back(prop);
}

void GroupActiveRigid::ActiveRigids() {
  for (const engine::Ref<TriggerActiveRigid>& prop : _activeRigiControllers) {
    if (prop) prop->ActiveRigid(true);
  }
}

void GroupActiveRigid::ResetRigids() {
  for (const engine::Ref<TriggerActiveRigid>& prop : _activeRigiControllers) {
    if (prop) prop->Reset();
  }
}

}  // namespace Base::Brimwood
