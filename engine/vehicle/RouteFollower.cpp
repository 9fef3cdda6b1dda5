#include "engine/vehicle/RouteFollower.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/Route.h"

namespace engine {
namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
// Below this (km/h) a finished car is left to the parking brake instead of braking into reverse.
constexpr float kStoppedKmh = 2;
// Steering this far off centre (input share) is no straight for boosting.
constexpr float kStraightSteer = 0.15f;
// In the air, full pitch or roll input once the body is this far off level (sine of the angle).
constexpr float kAirLevelling = 0.25f;

float Wheelbase(const CarController& driven) {
  if (driven.wheels.empty()) return 0;
  auto [lo, hi] = std::minmax_element(driven.wheels.begin(), driven.wheels.end(),
                                      [](auto& a, auto& b) { return a.position.z < b.position.z; });
  return hi->position.z - lo->position.z;
}

Vector3 Flat(Vector3 v) {
  return {v.x, 0, v.z};
}

}  // namespace

void RouteFollower::Awake() {
  if (!car) car = GetComponent<CarController>();
}

void RouteFollower::Restart() {
  started_ = false;
  finished_ = false;
}

void RouteFollower::TakeControl(CarController& driven) {
  if (controlled_.get() == &driven) return;
  controlled_ = driven;
  hadPlayerInput_ = driven.usePlayerInput;
  driven.usePlayerInput = false;
}

void RouteFollower::OnDisable() {
  if (CarController* driven = controlled_.get()) {
    driven->throttle = 0;
    driven->steer = 0;
    driven->brake = 0;
    driven->boost = false;
    driven->usePlayerInput = hadPlayerInput_;
  }
  controlled_ = nullptr;
}

void RouteFollower::Advance(const Route& path, const CarController& driven) {
  const int n = path.waypointCount();
  const Vector3 at = driven.transform().position();
  if (!started_) {
    target_ = path.ClosestIndex(at).value_or(0);
    started_ = true;
  }
  for (int steps = 0; steps < n && !finished_; ++steps) {
    const Vector3 goal = path.WaypointPosition(target_);
    const int previous = target_ > 0 ? target_ - 1 : (path.looped ? n - 1 : 0);
    const Vector3 along = goal - path.WaypointPosition(previous);
    const bool passed = previous != target_ && Vector3::Dot(at - goal, along) > 0;
    if (!passed && Vector3::Distance(at, goal) > reachRadius) return;
    if (!path.looped && target_ == n - 1) {
      finished_ = true;
    } else {
      target_ = path.NextWaypoint(target_);
    }
  }
}

const std::vector<RouteFollower::Corner>& RouteFollower::Corners(const Route& path) {
  const int n = path.waypointCount();
  const std::uint64_t stamp = path.shapeStamp();
  if (&path == cornersRoute_ && stamp == cornersStamp_ && corners_.size() == static_cast<std::size_t>(n))
    return corners_;
  corners_.clear();
  for (int i = 0; i < n; ++i) {
    const Vector3 here = path.WaypointPosition(i);
    const Vector3 next = path.WaypointPosition(path.NextWaypoint(i));
    Corner corner{here, -1, !path.looped && i > 0 && i == n - 1, Vector3::Distance(here, next)};
    // Ramps do not count: corners are measured in the ground plane. An open route starts straight.
    const Vector3 in = Flat(here - path.WaypointPosition((i + n - 1) % n));
    const Vector3 out = Flat(next - here);
    if ((path.looped || i > 0) && in.sqrMagnitude() >= 1e-6f && out.sqrMagnitude() >= 1e-6f) {
      const float cosine = Vector3::Dot(in.normalized(), out.normalized());
      corner.turn = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegrees;
    }
    corners_.push_back(corner);
  }
  cornersRoute_ = &path;
  cornersStamp_ = stamp;
  return corners_;
}

float RouteFollower::CornerSpeed(const Corner& corner, float maxspeed) const {
  if (corner.stop) return 0;
  if (corner.turn < 0) return maxspeed;
  const float share = std::clamp((corner.turn - gentleCornerAngle) / (90 - gentleCornerAngle), 0.0f, 1.0f);
  return maxspeed + (sharpCornerSpeed / kKmhPerMs - maxspeed) * share;
}

float RouteFollower::AllowedSpeed(const Route& path, const CarController& driven) {
  const int n = path.waypointCount();
  const float fastest = driven.maxspeed() * driven.tuning().boostSpeedFactor / kKmhPerMs;
  const std::vector<Corner>& corners = Corners(path);
  float allowed = fastest;
  // A waypoint's limit holds on to the next one, like a road sign.
  const int previous = target_ > 0 ? target_ - 1 : (path.looped ? n - 1 : 0);
  if (const float sign = path.SpeedLimit(previous) / kKmhPerMs; sign > 0 && previous != target_)
    allowed = std::min(allowed, sign);
  float distance = Vector3::Distance(driven.transform().position(), corners[target_].position);
  int k = target_;
  // One lap at most; past the distance needed to brake from top speed no corner can bind.
  for (int steps = 0; steps < n && 2 * braking * distance < fastest * fastest; ++steps) {
    // The corner's speed, or the waypoint's own limit when that is lower.
    const float limit = path.SpeedLimit(k) / kKmhPerMs;
    const float turn = CornerSpeed(corners[k], fastest);
    const float corner = limit > 0 ? std::min(turn, limit) : turn;
    allowed = std::min(allowed, std::sqrt(corner * corner + 2 * braking * distance));
    const int next = path.NextWaypoint(k);
    if (next == k) break;
    distance += corners[k].leg;
    k = next;
  }
  return allowed;
}

void RouteFollower::FixedUpdate() {
  CarController* driven = car.get();
  const Route* path = route.get();
  if (!driven || !path || path->waypointCount() == 0) return;
  TakeControl(*driven);
  Advance(*path, *driven);
  driven->brake = 0;
  if (finished_) {
    driven->throttle = driven->speed() > kStoppedKmh ? -1.0f : 0.0f;
    driven->steer = 0;
    driven->boost = false;
    return;
  }

  const Transform& body = driven->transform();
  if (!driven->isGrounded()) {
    // In the air the pedals and the wheel tilt the body: braking here would pitch the nose up and land
    // the car on its tail, so they only level it for the landing.
    driven->throttle = std::clamp(body.forward().y / kAirLevelling, -1.0f, 1.0f);
    driven->steer = std::clamp(body.right().y / kAirLevelling, -1.0f, 1.0f);
    driven->boost = false;
    return;
  }

  // Pure pursuit: the wheel angle whose arc runs through the look-ahead point.
  const float speed = driven->speed() / kKmhPerMs;
  const Vector3 aim =
      path->PointAhead(target_, body.position(), lookAhead + lookAheadSeconds * std::abs(speed));
  const Vector3 local = body.InverseTransformPoint(aim);
  const float reach = std::max(std::hypot(local.x, local.z), 0.5f);
  const float heading = std::atan2(local.x, local.z);
  const float wheelAngle = std::atan(2 * Wheelbase(*driven) * std::sin(heading) / reach) * kDegrees;
  const float lock = driven->steerLock();
  driven->steer = lock > 0 ? std::clamp(wheelAngle / lock, -1.0f, 1.0f) : 0;

  const float allowed = AllowedSpeed(*path, *driven);
  // Full throttle until within 2 m/s of the allowed speed, then easing off into braking above it.
  driven->throttle = std::clamp((allowed - speed) * 0.5f, -1.0f, 1.0f);
  // Boost only where the route ahead allows more than the car's top speed without it.
  driven->boost = boostOnStraights && allowed > driven->maxspeed() / kKmhPerMs &&
                  std::abs(driven->steer) < kStraightSteer && driven->isGrounded();
}

}  // namespace engine
