/*
 * Switches a camera group on when the player enters the trigger; leaving it changes nothing here.
 */
#include "gameplay/camera/ActiveCameraController.h"

#include "gameplay/level/PlayerContact.h"

namespace Base::Brimwood {

void ActiveCameraController::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other) && virtualCameraContainer) virtualCameraContainer->SetActive(true);
}

}  // namespace Base::Brimwood
