/*
 * Listens to game state changes from Awake to OnDestroy and invokes the wired actions when the new
 * state matches its own.
 */
#include "core/GameStateListener.h"

#include "core/GameStateManager.h"

namespace Base {

void GameStateListener::Awake() {
  subscription_ = GameStateManager::OnGameStateChanged.Add(
      [this](GameState current, GameState, const std::any&) { HandleStateChanged(current); });
}

void GameStateListener::OnDestroy() {
  subscription_.Disconnect();
}

void GameStateListener::HandleStateChanged(GameState current) {
  // isActive matters only when listeningOnDisable is off.
  if ((isActive || listeningOnDisable) && current == state) onStateChanged.Invoke();
}

}  // namespace Base
