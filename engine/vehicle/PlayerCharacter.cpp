/*
 * Walks a character on foot and swaps it in and out of cars. Move and Turn only store the wanted
 * motion, which each fixed step applies until it is changed, using rays to stop at walls and
 * follow the ground. Entering a car deactivates this object; leaving places it beside the car and
 * reactivates it.
 */
#include "engine/vehicle/PlayerCharacter.h"

#include <algorithm>
#include <optional>

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/RaycastOutside.h"

namespace engine {
namespace {

// Gaps this small under the feet count as standing, so walking down a gentle slope does not hop.
constexpr float kGroundSnap = 0.05f;

}  // namespace

void PlayerCharacter::Awake() {
  if (!GetComponent<Rigidbody>()) gameObject().AddComponent<Rigidbody>().SetKinematic(true);
  if (!GetComponent<CapsuleCollider>()) {
    auto& capsule = gameObject().AddComponent<CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    // Puts the object's origin at the feet, which the ground probe in FixedUpdate relies on.
    capsule.SetCenter({0, height / 2, 0});
  }
}

void PlayerCharacter::Move(Vector3 direction) {
  Vector3 flat{direction.x, 0, direction.z};
  // Only inputs longer than 1 are shortened, so (3, 0, 4) becomes (0.6, 0, 0.8) while a half push
  // still walks at half speed.
  move_ = flat.magnitude() > 1 ? flat.normalized() : flat;
}

void PlayerCharacter::Turn(float amount) {
  turn_ = std::clamp(amount, -1.0f, 1.0f);
}

void PlayerCharacter::FixedUpdate() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return;
  const float dt = Time::fixedDeltaTime();
  const Transform& self = transform();
  Vector3 at = self.position();

  const float step = walkSpeed * move_.magnitude() * dt;
  if (step > 0) {
    // Probe at knee height, above what can be stepped onto: a wall stops the walk at arm's length.
    const Vector3 dir = move_.normalized();
    std::optional<RaycastHit> wall =
        RaycastOutside(self, at + Vector3{0, stepHeight + 0.05f, 0}, dir, step + radius);
    // With radius 0.4 and a wall 0.45 away, a step of 0.1 is cut to 0.05. Closer than the radius,
    // the clamp gives 0 instead of a step backwards.
    at = at + dir * (wall ? std::max(0.0f, wall->distance - radius) : step);
  }

  // Positive means downwards, as gravity's y is negative.
  fallSpeed_ -= Physics::gravity().y * dt;
  const float drop = fallSpeed_ * dt + kGroundSnap;
  // Starting stepHeight above the feet lets the ray find higher ground too: with a stepHeight of
  // 0.3, a kerb 0.2 up is hit and the feet are lifted onto it.
  std::optional<RaycastHit> ground =
      RaycastOutside(self, at + Vector3{0, stepHeight, 0}, Vector3{0, -1, 0}, stepHeight + drop);
  grounded_ = ground.has_value();
  if (ground) {
    at.y = ground->point.y;
    fallSpeed_ = 0;
  } else {
    at.y -= fallSpeed_ * dt;
  }
  body->MovePosition(at);
  if (turn_ != 0) body->MoveRotation(self.rotation() * Quaternion::Euler(0, turn_ * turnSpeed * dt, 0));
}

bool PlayerCharacter::EnterVehicle(CarController& car) {
  if (inVehicle_) return false;
  vehicle_ = car;
  inVehicle_ = true;
  PlayerVehicles::SetCurrent(&car);
  PlayerVehicles::SetControllable(true);
  PlayerVehicles::SetEngineRunning(true);
  // Cleared so that no old walk, turn or fall resumes on leaving the car.
  move_ = {};
  turn_ = 0;
  fallSpeed_ = 0;
  gameObject().SetActive(false);
  return true;
}

bool PlayerCharacter::ExitVehicle() {
  if (!inVehicle_) return false;
  inVehicle_ = false;
  // The car may be gone by now; the character then reappears where it was.
  if (CarController* car = vehicle_.get()) {
    car->canControl = false;
    const Transform& seat = car->transform();
    // Flattened before normalizing, so a banked car still gives the full exitDistance
    // horizontally.
    Vector3 left = Vector3{-seat.right().x, 0, -seat.right().z}.normalized();
    Vector3 forward{seat.forward().x, 0, seat.forward().z};
    transform().SetPosition(seat.position() + left * exitDistance);
    // A car pointing straight up or down has no heading, so the character keeps its own rotation.
    if (forward.sqrMagnitude() > 1e-4f) transform().SetRotation(Quaternion::LookRotation(forward));
  }
  vehicle_ = nullptr;
  gameObject().SetActive(true);
  return true;
}

}  // namespace engine
