// The player on foot: a kinematic capsule that walks, turns, stands on whatever is below it, and
// gets into and out of cars.
#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class CarController;

/// The object's origin is at the feet. Awake adds a kinematic Rigidbody and a CapsuleCollider of
/// `radius` × `height` when the object has none. Walking stops short of walls; it steps up ledges up
/// to `stepHeight` and falls off higher ones.
class PlayerCharacter final : public Behaviour {
 public:
  float walkSpeed = 4;
  /// Degrees per second at Turn(1).
  float turnSpeed = 180;
  float radius = 0.35f;
  float height = 1.8f;
  float stepHeight = 0.35f;
  /// Getting out puts the character this far to the car's left.
  float exitDistance = 2;

  /// Walks along the ground-plane part of `direction` (world space, length capped at 1) until the
  /// next call; a zero vector stops.
  void Move(Vector3 direction);
  /// Turns about the vertical, −1..1 of `turnSpeed` (positive: to the right), until the next call.
  void Turn(float amount);
  bool isGrounded() const { return grounded_; }

  /// Hides the character and makes `car` the player's vehicle, controllable with its engine running.
  /// Ignored (false) while already in a vehicle.
  bool EnterVehicle(CarController& car);
  /// Takes control away from the car and shows the character beside it. False when not in a vehicle
  /// (or the car is gone: then the character reappears where it got in).
  bool ExitVehicle();
  CarController* vehicle() const { return vehicle_.get(); }
  bool inVehicle() const { return inVehicle_; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  Vector3 move_;
  float turn_ = 0;
  float fallSpeed_ = 0;
  bool grounded_ = false;
  bool inVehicle_ = false;
  Ref<CarController> vehicle_;
};

}  // namespace engine
