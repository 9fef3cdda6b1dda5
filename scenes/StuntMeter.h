// Measures a body's stunts for the sandbox's report: airtime, jump distance and top speed, from a
// ground probe of its own so it measures any car the same way.
#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace scenes {

class StuntMeter final : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> target;
  /// Ground within this distance below the body's origin counts as contact.
  float groundReach = 0.9f;
  /// Shorter flights are bumps, not jumps.
  static constexpr float kMinJumpSeconds = 0.2f;

  /// Seconds of the flight in progress (0 on the ground).
  float airTime() const { return airborne_ ? airTime_ : 0.0f; }
  float maxAirtime() const { return maxAirtime_; }
  /// Longest horizontal take-off to landing distance of a jump, metres.
  float jumpDistance() const { return jumpDistance_; }
  float maxSpeedKmh() const { return maxSpeedKmh_; }

  /// The one-line JSON report of a run.
  std::string Report(int frames, double simSeconds, double wallSeconds) const;

  void FixedUpdate() override;

 private:
  bool airborne_ = false;
  float airTime_ = 0;
  engine::Vector3 takeOff_;
  float maxAirtime_ = 0;
  float jumpDistance_ = 0;
  float maxSpeedKmh_ = 0;
};

}  // namespace scenes
