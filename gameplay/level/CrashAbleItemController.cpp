/*
 * Runs the crash actions on a contact of the player's car, switching the trigger off first so that
 * they already find it disabled.
 */
#include "gameplay/level/CrashAbleItemController.h"

#include "gameplay/level/PlayerContact.h"

namespace Base::Brimwood {

void CrashAbleItemController::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other) || (collider && !collider->enabled())) return;
  if (collider) collider->SetEnabled(false);
  CrashAction();
}

void CrashAbleItemController::CrashAction() {
  OnCrash.Invoke();
}

}  // namespace Base::Brimwood
