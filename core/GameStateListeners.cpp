/*
 * Looks up the action for a game state and runs it, either on a state change heard between Awake
 * and OnDestroy or, if actionOnEnable is set, on enabling. Both paths meet in RunActionFor.
 */
#include "core/GameStateListeners.h"

#include <algorithm>
#include <any>

#include "core/GameStateManager.h"
#include "engine/log/Debug.h"

namespace Base::Brimwood {

void GameStateListeners::Awake() {
  subscription_ = GameStateManager::OnGameStateChanged.Add(
      [this](GameState current, GameState, const std::any&) { HandleStateChanged(current); });
}

void GameStateListeners::OnEnable() {
  // Without a manager the current state reads as None, so an entry for None would run.
  if (actionOnEnable) RunActionFor(GameStateManager::CurrentState());
}

void GameStateListeners::OnDestroy() {
  subscription_.Disconnect();
}

void GameStateListeners::HandleStateChanged(GameState current) {
  engine::Debug::Log(name() + " " + GameStateName(current));
  RunActionFor(current);
}

void GameStateListeners::RunActionFor(GameState state) {
  auto entry =
      std::find_if(events.begin(), events.end(), [&](const GameStateEvent& e) { return e.state == state; });
  if (entry == events.end()) return;
  engine::Debug::Log(name() + " " + entry->name() + " " + entry->action.Describe());
  entry->action.Invoke();
}

}  // namespace Base::Brimwood
