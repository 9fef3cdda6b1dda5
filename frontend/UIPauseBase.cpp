/*
 * Handles the ways out of a pause. The buttons are bound only if the popup is enabled in Pause,
 * and unbound whenever it is disabled. Home and Restart both reset the time scale and stop the
 * car, while Resume leaves the car alone and lets the Play state do the rest. Restart loads
 * nothing here, so a mode that reloads its level does that in an override.
 */
#include "frontend/UIPauseBase.h"

#include "core/GameStateManager.h"
#include "engine/app/Time.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "frontend/ResultLoads.h"

namespace Base::Brimwood {
namespace {

void StopCar() {
  engine::PlayerVehicles::SetControllable(false);
  engine::PlayerVehicles::SetEngineRunning(false);
}

}  // namespace

void UIPauseBase::OnEnable() {
  if (GameStateManager::CurrentState() == GameState::Pause) AddButtonsListener();
}

void UIPauseBase::OnDisable() {
  RemoveButtonsListener();
}

void UIPauseBase::AddButtonsListener() {
  if (btnHome) home_ = btnHome->onClick.Add([this] { ListenerHome(); });
  if (btnResume) resume_ = btnResume->onClick.Add([this] { ListenerResume(); });
  if (btnRestart) restart_ = btnRestart->onClick.Add([this] { ListenerRestart(); });
}

void UIPauseBase::RemoveButtonsListener() {
  home_.Disconnect();
  resume_.Disconnect();
  restart_.Disconnect();
}

void UIPauseBase::ListenerHome() {
  engine::Time::SetTimeScale(1);
  if (UIAnim) UIAnim->Hide();
  StopCar();
  LoadMenu();
}

void UIPauseBase::ListenerResume() {
  GameStateManager::Play();
  if (UIAnim) UIAnim->Hide();
}

void UIPauseBase::ListenerRestart() {
  engine::Time::SetTimeScale(1);
  GameStateManager::Restart();
  if (UIAnim) UIAnim->Hide();
  StopCar();
}

}  // namespace Base::Brimwood
