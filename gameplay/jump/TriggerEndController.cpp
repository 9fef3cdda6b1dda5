/*
 * Forwards contacts with the end volume to the jump level's manager, and does nothing when the
 * live level is of another kind.
 */
#include "gameplay/jump/TriggerEndController.h"

#include "gameplay/jump/LevelJumpManager.h"
#include "gameplay/jump/PlayerCarLayers.h"

namespace Base::Brimwood {

void TriggerEndController::Awake() {
  MakePlayerCarOnlyVolume(gameObject());
}

void TriggerEndController::OnTriggerEnter(engine::Collider& /*other*/) {
  if (LevelJumpManager* level = LevelJumpManager::Current()) level->OnTriggerEndEnter(gameObject());
}

}  // namespace Base::Brimwood
