#include "engine/camera/ChaseCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/RaycastOutside.h"

namespace engine {
namespace {

// The ground probe starts this far above the higher of camera and car, so a camera dipping below a
// slope still finds the slope's top.
constexpr float kProbeHeight = 5;
constexpr float kProbeLength = 50;

Vector3 Flat(Vector3 v) {
  return {v.x, 0, v.z};
}

float Approach(float seconds, float dt) {
  return seconds > 0 ? 1 - std::exp(-dt / seconds) : 1;
}

}  // namespace

ChaseCamera::ChaseCamera() {
  damping = 0.12f;
  fieldOfView = baseFieldOfView;
}

Vector3 ChaseCamera::VelocityOf(CarController& car) {
  if (bodyOf_.get() != &car) {
    bodyOf_ = car;
    body_ = car.GetComponent<Rigidbody>();
  }
  const Rigidbody* body = body_.get();
  return body ? body->velocity() : Vector3{};
}

Vector3 ChaseCamera::DesiredHeading(const CarController& car, Vector3 velocity) const {
  const Vector3 nose = Flat(car.transform().forward());
  const Vector3 travel = Flat(velocity);
  // Reversing keeps the camera behind the nose instead of swinging round to the front.
  if (travel.magnitude() > minTravelSpeed && Vector3::Dot(travel, nose) > 0) return travel.normalized();
  if (nose.magnitude() > 0.1f) return nose.normalized();
  return heading_;  // pointing straight up or down: keep the last heading
}

float ChaseCamera::GroundBelow(Vector3 at, const CarController& car) const {
  const Transform& carTransform = car.transform();
  Vector3 origin{at.x, std::max(at.y, carTransform.position().y) + kProbeHeight, at.z};
  // Ground lower than the clearance below `at` cannot lift the camera, so the probe ends there: a short
  // ray crosses far fewer of the level's boxes.
  const float length = std::clamp(origin.y - (at.y - groundClearance), 0.0f, kProbeLength);
  std::optional<RaycastHit> ground = RaycastOutside(carTransform, origin, Vector3{0, -1, 0}, length);
  return ground ? ground->point.y : -std::numeric_limits<float>::infinity();
}

void ChaseCamera::UpdatePose(float dt) {
  CarController* car = target.get();
  if (!car) return;
  const Vector3 carPosition = car->transform().position();
  Transform& t = transform();
  const bool snap = !placed_ || Vector3::Distance(t.position(), carPosition) > snapDistance;
  const float k = snap ? 1 : Approach(damping, dt);

  const Vector3 velocity = VelocityOf(*car);
  const Vector3 wanted = DesiredHeading(*car, velocity);
  const Vector3 turned = Vector3::Lerp(heading_, wanted, Approach(headingDamping, dt));
  heading_ = snap || turned.sqrMagnitude() < 1e-4f ? wanted : turned.normalized();
  Vector3 position =
      Vector3::Lerp(t.position(), carPosition - heading_ * distance + Vector3::up() * height, k);
  position.y = std::max(position.y, GroundBelow(position, *car) + groundClearance);
  t.SetPosition(position);
  placed_ = true;

  Vector3 lead = velocity * lookAheadSeconds;
  if (lead.magnitude() > maxLookAhead) lead = lead.normalized() * maxLookAhead;
  const Vector3 to = carPosition + Vector3::up() * lookHeight + lead - position;
  if (to.sqrMagnitude() > 1e-6f) t.SetRotation(Quaternion::LookRotation(to));

  const float fov = car->isBoosting() ? boostFieldOfView : baseFieldOfView;
  fieldOfView += (fov - fieldOfView) * (snap ? 1 : Approach(fieldOfViewDamping, dt));
}

}  // namespace engine
