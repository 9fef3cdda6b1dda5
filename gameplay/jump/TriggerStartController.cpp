/*
 * Hands contacts with the start volume to the jump level's manager; the collider goes unchecked
 * because the layer set in Awake already filters it.
 */
#include "gameplay/jump/TriggerStartController.h"

#include "gameplay/jump/LevelJumpManager.h"
#include "gameplay/jump/PlayerCarLayers.h"

namespace Base::Brimwood {

void TriggerStartController::Awake() {
  MakePlayerCarOnlyVolume(gameObject());
}

void TriggerStartController::OnTriggerEnter(engine::Collider& /*other*/) {
  if (LevelJumpManager* level = LevelJumpManager::Current()) level->OnTriggerStartEnter();
}

}  // namespace Base::Brimwood
