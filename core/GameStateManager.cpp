/*
 * Holds the global game state and announces its changes. The named requests store their data on
 * the shared instance through Request; SetCurrentState then records the old and new states and
 * invokes OnGameStateChanged with both and the data. The instance is claimed in Awake.
 */
#include "core/GameStateManager.h"

#include <stdexcept>
#include <utility>

#include "core/SingleInstance.h"
#include "engine/log/Debug.h"

namespace Base {

GameStateManager& GameStateManager::RequireInstance() {
  GameStateManager* manager = instance.get();
  if (manager == nullptr) {
    throw std::logic_error(
        "GameStateManager could not find the GameStateManager object. Please ensure you have added the "
        "Base/GameStateManager Prefab to your scene.");
  }
  return *manager;
}

void GameStateManager::Request(GameState state, std::any data) {
  // Stored before the state changes because the notification carries it. The data is replaced even
  // when the state is already current and no notification follows.
  RequireInstance().data = std::move(data);
  SetCurrentState(state);
}

void GameStateManager::Main(bool force, std::any data) {
  RequireInstance();  // before the None change, so a missing manager fails without a half request
  // Going through None lets a repeated Main count as a change: subscribers hear Main to None, then
  // None to Main. The first notification carries the data stored earlier, as the new data is only
  // set by Request below.
  if (force) SetCurrentState(GameState::None);
  Request(GameState::Main, std::move(data));
}

void GameStateManager::Load(std::any data) {
  Request(GameState::Load, std::move(data));
}
void GameStateManager::Init(std::any data) {
  Request(GameState::Init, std::move(data));
}
void GameStateManager::Ready(std::any data) {
  Request(GameState::Ready, std::move(data));
}
void GameStateManager::Play(std::any data) {
  Request(GameState::Play, std::move(data));
}
void GameStateManager::Pause() {
  // Bypasses Request, so the stored data stays as it was and a missing manager is ignored instead
  // of throwing.
  SetCurrentState(GameState::Pause);
}
void GameStateManager::Restart(std::any data) {
  Request(GameState::Restart, std::move(data));
}
void GameStateManager::Revice(bool isCheckpoint, std::any data) {
  Request(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}
void GameStateManager::WaitGameOver(std::any data) {
  Request(GameState::WaitGameOver, std::move(data));
}
void GameStateManager::GameOver(std::any data) {
  Request(GameState::GameOver, std::move(data));
}
void GameStateManager::WaitComplete(std::any data) {
  Request(GameState::WaitComplete, std::move(data));
}
void GameStateManager::Complete(std::any data) {
  Request(GameState::Complete, std::move(data));
}
void GameStateManager::Next(std::any data) {
  Request(GameState::Next, std::move(data));
}
void GameStateManager::Shop(std::any data) {
  Request(GameState::Shop, std::move(data));
}
void GameStateManager::Other(std::any data) {
  Request(GameState::Other, std::move(data));
}

GameState GameStateManager::CurrentState() {
  const GameStateManager* manager = instance.get();
  return manager ? manager->current : GameState::None;
}

void GameStateManager::SetCurrentState(GameState value) {
  GameStateManager* manager = instance.get();
  // Repeating the current state notifies nobody and leaves the last state untouched.
  if (manager == nullptr || manager->current == value) return;
  // Both fields are updated before the notification, so a subscriber that asks for the current or
  // last state gets the new values.
  manager->last = manager->current;
  manager->current = value;
  // Copies: a nested change during the notification rewrites the manager's fields (and may store new
  // data), but the later subscribers of this change must still get this change's arguments.
  const GameState now = manager->current;
  const GameState before = manager->last;
  const std::any payload = manager->data;
  engine::Debug::Log("StateChanged: " + GameStateName(before) + " --> " + GameStateName(now));
  OnGameStateChanged.Invoke(now, before, payload);
}

GameState GameStateManager::Last() {
  // Throws without a manager, whereas CurrentState answers None.
  return RequireInstance().last;
}

void GameStateManager::SetMain(bool force) {
  // Passes no data, so the default argument replaces what an earlier request stored; the other
  // setters without a data parameter do the same.
  Main(force);
}
void GameStateManager::SetLoad() {
  Load();
}
void GameStateManager::SetInit() {
  Init();
}
void GameStateManager::SetReady(std::any data) {
  Ready(std::move(data));
}
void GameStateManager::SetPlay() {
  Play();
}
void GameStateManager::SetRestart() {
  Restart();
}
void GameStateManager::SetRevice(bool isCheckpoint) {
  Revice(isCheckpoint);
}
void GameStateManager::SetGameOver() {
  GameOver();
}
void GameStateManager::SetComplete() {
  Complete();
}

void GameStateManager::Awake() {
  ClaimInstance(instance, *this, InstanceRule::FirstWinsAndPersists);
}

}  // namespace Base
