/*
 * Runs the offer in two phases. Enabling starts the base's countdown with Revive alone on view,
 * and the base then reports one of two outcomes. Revived hands control back and returns to Play;
 * Expired turns the same panel into the failure view. Home and Restart are bound from the start,
 * so that swap only changes which buttons are visible.
 */
#include "frontend/UIReviveController.h"

#include <string>

#include "core/GameStateManager.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "frontend/ResultLoads.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/session/GameManager.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood {

void UIReviveController::OnEnable() {
  StartCountdown();
  SetShown(btnRevive, true);
  SetShown(btnRestart, false);
  SetShown(btnHome, false);
  Bind(btnHome, &UIReviveController::ListenerHome);
  Bind(btnRestart, &UIReviveController::ListenerRestart);
}

void UIReviveController::OnDisable() {
  StopCountdown();
}

void UIReviveController::Revived() {
  if (GameManager* session = GameManager::Instance.get()) {
    // The new respawns go in first, because RespawnCar spends one of them straight away.
    session->AddAmountRespawn();
    session->RespawnCar();
  }
  engine::PlayerVehicles::SetControllable(true);
  GameStateManager::Play();
}

void UIReviveController::Expired() {
  SetShown(btnRevive, false);
  SetShown(btnRestart, true);
  SetShown(btnHome, true);
  engine::PlayerVehicles::SetEngineRunning(false);
  const GameManager* session = GameManager::Instance.get();
  if (session == nullptr) return;
  const LevelManager* level = LevelManager::Instance.get();
  // The event carries the save point the run failed at, or -1 when there is no level manager to
  // ask.
  session->LogLevelEvent(
      FirebaseEvent::LEVEL_FAILED_ALL_EVENT, FirebaseEvent::LEVEL_FAILED_EVENT,
      {FirebaseEvent::POSITION_REVIVE_PARAM, std::to_string(level ? level->CurrentSavePointIndex() : -1)});
}

void UIReviveController::ListenerHome() {
  Hide();
  LoadMenu();
}

void UIReviveController::ListenerRestart() {
  Hide();
  GameStateManager::Restart();
  engine::PlayerVehicles::SetControllable(false);
  engine::PlayerVehicles::SetEngineRunning(false);
  ReloadRampLevel();
}

}  // namespace Base::Brimwood
