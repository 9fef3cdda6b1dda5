/*
 * Requests the Play state from GameStateManager once, at Start.
 */
#include "gameplay/hud/GamePlayStateController.h"

#include "core/GameStateManager.h"

namespace Base::Brimwood {

void GamePlayStateController::Start() {
  GameStateManager::Play();
}

}  // namespace Base::Brimwood
