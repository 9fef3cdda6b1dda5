/*
 * Requests the Ready state from GameStateManager once, at Start.
 */
#include "gameplay/hud/GamePlayReadyStateController.h"

#include "core/GameStateManager.h"

namespace Base::Brimwood {

void GamePlayReadyStateController::Start() {
  GameStateManager::Ready();
}

}  // namespace Base::Brimwood
