/*
 * Moves the centre-of-mass point between its remembered rest position and a forward one on each
 * physics step, depending on whether the car is grounded. The rest position must be read before
 * the first airborne step, or the forward one would be kept as the origin.
 */
#include "gameplay/rig/CarCOMController.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"

namespace Base::Brimwood {

void CarCOMController::OnEnable() {
  if (carControllerV3) carCOM = carControllerV3->centerOfMass;
}

void CarCOMController::Start() {
  if (carCOM) originCOMPosition = carCOM->localPosition();
}

void CarCOMController::FixedUpdate() {
  if (!carControllerV3 || !carCOM) return;
  if (carControllerV3->isGrounded()) {
    carCOM->SetLocalPosition(originCOMPosition);
    return;
  }
  // Only z changes, so the sideways and height offsets survive. The point moves first because the
  // force below is applied at its new world position.
  engine::Vector3 local = carCOM->localPosition();
  local.z = kAirborneForward;
  carCOM->SetLocalPosition(local);
  if (auto* body = carControllerV3->GetComponent<engine::Rigidbody>())
    body->AddForceAtPosition(-carControllerV3->transform().up() * downForce, carCOM->position());
}

}  // namespace Base::Brimwood
