/*
 * Binds a virtual camera to the player's current car between enable and disable. The car is read
 * once, on enable, so a later change of car is picked up only by enabling again.
 */
#include "gameplay/camera/GetTargetCamera.h"

#include "engine/camera/ChaseCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"

namespace Base::Brimwood {

void GetTargetCamera::OnEnable() {
  engine::CarController* car = engine::PlayerVehicles::current();
  if (!virtualCam || car == nullptr) return;
  if (isLookAt) virtualCam->lookAt = car->transform();
  if (isFollow) {
    virtualCam->follow = car->transform();
    // A chase camera also holds the car itself as its target, besides the follow transform.
    if (auto* chase = dynamic_cast<engine::ChaseCamera*>(virtualCam.get())) chase->target = car;
  }
}

void GetTargetCamera::OnDisable() {
  // Clears everything whatever the flags say, including targets set elsewhere.
  if (!virtualCam) return;
  virtualCam->lookAt.reset();
  virtualCam->follow.reset();
  if (auto* chase = dynamic_cast<engine::ChaseCamera*>(virtualCam.get())) chase->target.reset();
}

}  // namespace Base::Brimwood
