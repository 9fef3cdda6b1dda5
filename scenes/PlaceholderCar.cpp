/*
 * Moves a simple car as one rigid body held up by four spring legs. Each fixed step reads the
 * driving input, pushes the body up at the legs that touch ground, spends nitro, and then applies
 * drive, brake, grip and steering if at least one leg touched.
 */
#include "scenes/PlaceholderCar.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"

namespace scenes {

namespace {

constexpr float kKmh = 3.6f;

}  // namespace

void PlaceholderCar::Awake() {
  body_ = gameObject().GetComponent<engine::Rigidbody>();
}

float PlaceholderCar::speed() const {
  return body_ ? engine::Vector3::Dot(body_->velocity(), transform().forward()) * kKmh : 0.0f;
}

void PlaceholderCar::FixedUpdate() {
  if (!body_) return;
  const float dt = engine::Time::fixedDeltaTime();
  engine::DrivingInput input;
  if (engine::InputSystem* system = engine::InputSystem::current()) input = system->driving();
  const engine::Vector3 up = transform().up(), forward = transform().forward(), right = transform().right();
  // The probes skip the car's own layer, so that they never find the body they start inside.
  const engine::LayerMask ground = ~engine::LayerMask::Of({gameObject().layer});
  grounded_ = false;
  for (float x : {-legX, legX})
    for (float z : {-legZ, legZ}) {
      const engine::Vector3 foot = transform().TransformPoint({x, 0, z});
      engine::RaycastHit hit;
      if (!engine::Physics::Raycast(foot, up * -1.0f, legLength, hit, ground,
                                    engine::QueryTriggerInteraction::Ignore))
        continue;
      grounded_ = true;
      // Positive while the corner rises, which weakens the push; a sinking corner gets a stronger
      // one, so the springs settle.
      const float squeeze = engine::Vector3::Dot(body_->GetPointVelocity(foot), up);
      body_->AddForceAtPosition(up * (legStiffness * (legLength - hit.distance) - legDamping * squeeze),
                                foot);
    }
  // Runs ahead of the grounded check, so boosting in the air burns nitro too.
  boosting_ = input.boost && nitro > 0;
  if (boosting_) nitro = std::max(0.0f, nitro - nitroPerSecond * dt);
  if (!grounded_) return;

  const engine::Vector3 velocity = body_->velocity();
  const float along = engine::Vector3::Dot(velocity, forward);
  const float top = (boosting_ ? boostMaxspeedKmh : maxspeedKmh) / kKmh;
  const float push = input.throttle * (boosting_ ? boostAcceleration : acceleration);
  // Drive toward the top speed, brake against the motion, and let tyres' grip cancel sideways sliding.
  float accel = along < top ? push : 0.0f;
  accel -= input.brake * 12.0f * (along > 0 ? 1.0f : -1.0f);
  const float lateral = engine::Vector3::Dot(velocity, right);
  // Acceleration mode leaves mass out; sliding sideways at 2 m/s is countered by 16 m/s².
  body_->AddForce(forward * accel - right * (lateral * 8.0f), engine::ForceMode::Acceleration);
  // Steering fades in with speed, half at 4 m/s and full from 8, so a standing car can't spin; the
  // sign flips it in reverse.
  const float grip = std::clamp(std::abs(along) / 8.0f, 0.0f, 1.0f) * (along < 0 ? -1.0f : 1.0f);
  engine::Vector3 spin = body_->angularVelocity();
  // Only yaw is replaced; pitch and roll stay with the physics.
  spin.y = input.steer * turnRate * grip * 3.14159265f / 180.0f;
  body_->SetAngularVelocity(spin);
}

}  // namespace scenes
