/*
 * Matches the shadow's active state to the ground contact on each update; in the Main state it
 * keeps whatever state it had.
 */
#include "gameplay/rig/CarShadowController.h"

#include "core/GameStateManager.h"
#include "engine/vehicle/CarController.h"

namespace Base::Brimwood {

void CarShadowController::Update() {
  if (!shadow || !carController || GameStateManager::CurrentState() == GameState::Main) return;
  shadow->SetActive(carController->isGrounded());
}

}  // namespace Base::Brimwood
