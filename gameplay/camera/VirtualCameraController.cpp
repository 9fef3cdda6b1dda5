/*
 * Sets one target as both follow and look-at of the virtual camera; without a camera the call does
 * nothing.
 */
#include "gameplay/camera/VirtualCameraController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/object/Transform.h"

namespace Base::Brimwood {

void VirtualCameraController::SetFollow(engine::Transform* target) {
  if (!CMCamera) return;
  CMCamera->follow = target;
  CMCamera->lookAt = target;
}

}  // namespace Base::Brimwood
