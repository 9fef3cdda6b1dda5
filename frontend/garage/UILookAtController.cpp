/*
 * Aims the object at a point ahead of it along the camera's forward, so it copies the camera's
 * direction instead of facing its position.
 */
#include "frontend/garage/UILookAtController.h"

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Base::Brimwood {

void UILookAtController::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const engine::Transform& eye = camera->transform();
  engine::Transform& self = transform();
  self.LookAt(self.position() + eye.forward(), eye.up());
}

}  // namespace Base::Brimwood
