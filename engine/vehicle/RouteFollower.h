// An autopilot: drives a CarController along a Route through the inputs a player uses — throttle,
// steering toward a point ahead on the route, braking before sharp corners, boost on straights; in the
// air it only levels the body for the landing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class CarController;
class Route;

/// Sets the car's inputs each fixed step; the car's `usePlayerInput` is off while the follower drives
/// it and comes back, with the inputs released, when the follower is disabled.
/// Starts toward the waypoint nearest the car. On an open route it slows into the last waypoint,
/// reports finished() there and brakes to a stop. A waypoint's Route::speedLimits entry caps the speed
/// from that waypoint to the next, braked for in time like a corner.
class RouteFollower final : public Behaviour {
 public:
  Ref<Route> route;
  /// The car on this object unless set.
  Ref<CarController> car;
  /// Look-ahead distance for steering: this much, plus `lookAheadSeconds` of travel, metres.
  float lookAhead = 6;
  float lookAheadSeconds = 0.6f;
  /// A waypoint counts as reached within this distance, or once the car is past it.
  float reachRadius = 4;
  /// Corners turning less than this are taken flat out; degrees.
  float gentleCornerAngle = 20;
  /// Speed through a right-angle corner, km/h; limits between are interpolated.
  float sharpCornerSpeed = 40;
  /// How hard the follower plans to brake, m/s².
  float braking = 7;
  /// Boost while the wheel is nearly straight and the route ahead allows more than the car's top
  /// speed without boost.
  bool boostOnStraights = false;

  /// The waypoint the car is heading for.
  int targetWaypoint() const { return target_; }
  /// The last waypoint of an open route has been reached.
  bool finished() const { return finished_; }
  /// Starts again toward the waypoint nearest the car.
  void Restart();

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  /// What the speed plan needs of a waypoint, worked out once per shape of the route.
  struct Corner {
    Vector3 position;
    /// The turn there in the ground plane, degrees; negative where there is none to slow for.
    float turn;
    /// The end of an open route, arrived at slowly enough to stop.
    bool stop;
    /// To the next waypoint, metres.
    float leg;
  };

  void TakeControl(CarController& driven);
  /// The route's corners, kept until a waypoint moves or the route changes.
  const std::vector<Corner>& Corners(const Route& path);
  void Advance(const Route& path, const CarController& driven);
  /// The highest speed (m/s) now from which every corner ahead can still be taken.
  float AllowedSpeed(const Route& path, const CarController& driven);
  /// The fastest (m/s) through `corner`, its waypoint's own limit aside.
  float CornerSpeed(const Corner& corner, float maxspeed) const;

  int target_ = 0;
  bool started_ = false;
  bool finished_ = false;
  Ref<CarController> controlled_;
  bool hadPlayerInput_ = false;
  std::vector<Corner> corners_;
  const Route* cornersRoute_ = nullptr;
  std::uint64_t cornersStamp_ = 0;
};

}  // namespace engine
