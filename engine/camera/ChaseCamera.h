// A virtual camera that chases a car: behind and above it along its direction of travel, looking a
// little ahead, damped, kept above the ground, widening its view while the car boosts.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

namespace engine {

class CarController;
class Rigidbody;

/// `follow`, `lookAt` and `bodyOffset` are unused: the car sets the pose. `fieldOfView` is driven
/// between `baseFieldOfView` and `boostFieldOfView`. The camera stays upright in the world and
/// follows the car's heading on the ground plane, so a car rolling or upside down does not turn it
/// over; a car that jumps further than `snapDistance` (a teleport) is cut to.
class ChaseCamera final : public VirtualCamera {
 public:
  ChaseCamera();

  Ref<CarController> target;
  /// Behind the car and above its origin, metres.
  float distance = 6.5f;
  float height = 2.4f;
  /// The view aims this high above the car's origin, and this many seconds of travel ahead of it (up
  /// to `maxLookAhead` metres).
  float lookHeight = 1;
  float lookAheadSeconds = 0.25f;
  float maxLookAhead = 8;
  /// Seconds for the heading behind the car to catch up with a turn.
  float headingDamping = 0.3f;
  /// Below this speed (m/s) the camera sits behind the car's nose rather than its velocity.
  float minTravelSpeed = 3;
  float baseFieldOfView = 60;
  float boostFieldOfView = 72;
  float fieldOfViewDamping = 0.35f;
  /// Kept at least this high above whatever is below it (the car itself aside).
  float groundClearance = 0.6f;
  float snapDistance = 40;

  void UpdatePose(float dt) override;
  /// The next pose is cut to, behind the car, as if the camera had just been placed.
  void ResetPlacement() { placed_ = false; }

 private:
  /// The target's velocity, its body looked up again only when the target changes.
  Vector3 VelocityOf(CarController& car);
  Vector3 DesiredHeading(const CarController& car, Vector3 velocity) const;
  float GroundBelow(Vector3 at, const CarController& car) const;

  Ref<CarController> bodyOf_;
  Ref<Rigidbody> body_;
  bool placed_ = false;
  Vector3 heading_ = Vector3::forward();
};

}  // namespace engine
