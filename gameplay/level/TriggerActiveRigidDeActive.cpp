/*
 * Passes hits of the player's car on the prop to the volume's Impact. TriggerActiveRigid::Awake
 * sets the link itself, so the search in Awake serves a reporter placed beforehand.
 */
#include "gameplay/level/TriggerActiveRigidDeActive.h"

#include "engine/physics/Collision.h"
#include "gameplay/level/PlayerContact.h"
#include "gameplay/level/TriggerActiveRigid.h"

namespace Base::Brimwood {

void TriggerActiveRigidDeActive::Awake() {
  if (!triggerActiveRigid) triggerActiveRigid = GetComponentInChildren<TriggerActiveRigid>(true);
}

void TriggerActiveRigidDeActive::OnCollisionEnter(const engine::Collision& collision) {
  if (triggerActiveRigid && IsPlayer(collision.collider())) triggerActiveRigid->Impact();
}

}  // namespace Base::Brimwood
