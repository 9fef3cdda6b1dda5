/*
 * Ends a cinematic section when the player enters the trigger: the camera group goes off first,
 * then the chase cameras are placed afresh.
 */
#include "gameplay/camera/DeactiveCameraController.h"

#include "engine/camera/ChaseCamera.h"
#include "engine/object/World.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/level/PlayerContact.h"

namespace Base::Brimwood {

void DeactiveCameraController::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (virtualCameraContainer) virtualCameraContainer->SetActive(false);
  const engine::CarController* car = engine::PlayerVehicles::current();
  if (car == nullptr) return;
  // Only chase cameras targeting the current car are reset; those with another target or none keep
  // their placement.
  for (engine::ChaseCamera* chase : engine::FindObjectsOfType<engine::ChaseCamera>())
    if (chase->target.get() == car) chase->ResetPlacement();
}

}  // namespace Base::Brimwood
