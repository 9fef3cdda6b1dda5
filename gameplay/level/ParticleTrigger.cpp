/*
 * Shows the wired effects when the player's car enters; nothing here hides them again.
 */
#include "gameplay/level/ParticleTrigger.h"

#include "gameplay/level/PlayerContact.h"

namespace Base::Brimwood {

void ParticleTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  for (const engine::Ref<engine::GameObject>& vfx : vfxs) {
    if (vfx) vfx->SetActive(true);
  }
}

}  // namespace Base::Brimwood
