// A stand-in for the car until the vehicle package is merged: a box body pushed by forces from the
// driving input. It is not the car — no wheels, suspension or drift — only enough to drive the sandbox.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/physics/Rigidbody.h"

namespace scenes {

/// Needs a Rigidbody with a box collider on its object; forward is +Z.
class PlaceholderCar final : public engine::Behaviour {
 public:
  float maxspeedKmh = 110;
  float boostMaxspeedKmh = 150;
  /// Drive acceleration on the ground, m/s².
  float acceleration = 9;
  float boostAcceleration = 16;
  /// Yaw rate at full lock, degrees per second.
  float turnRate = 70;
  /// 0..100, drained while boosting.
  float nitro = 100;
  float nitroPerSecond = 25;
  /// Spring legs at the body's four corners (local x, z) hold it off the ground, so it never slides
  /// on its collider: rest length from the body's origin, stiffness (N/m) and damping (N·s/m) each.
  float legX = 0.8f, legZ = 1.5f;
  float legLength = 0.95f;
  float legStiffness = 30000;
  float legDamping = 3000;

  /// Signed speed along the body's forward, km/h.
  float speed() const;
  bool isGrounded() const { return grounded_; }
  bool isBoosting() const { return boosting_; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::Rigidbody* body_ = nullptr;
  bool grounded_ = false;
  bool boosting_ = false;
};

}  // namespace scenes
