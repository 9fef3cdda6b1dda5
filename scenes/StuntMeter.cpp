#include "scenes/StuntMeter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"

namespace scenes {

void StuntMeter::FixedUpdate() {
  if (!target) return;
  const engine::Vector3 at = target->transform().position();
  maxSpeedKmh_ = std::max(maxSpeedKmh_, target->velocity().magnitude() * 3.6f);
  engine::RaycastHit hit;
  const bool grounded = engine::Physics::Raycast(at, {0, -1, 0}, groundReach, hit,
                                                 ~engine::LayerMask::Of({target->gameObject().layer}),
                                                 engine::QueryTriggerInteraction::Ignore);
  if (!grounded && !airborne_) {
    airborne_ = true;
    airTime_ = 0;
    takeOff_ = at;
  }
  if (!airborne_) return;
  if (!grounded) {
    airTime_ += engine::Time::fixedDeltaTime();
    return;
  }
  airborne_ = false;
  if (airTime_ < kMinJumpSeconds) return;
  maxAirtime_ = std::max(maxAirtime_, airTime_);
  const engine::Vector3 flight = at - takeOff_;
  jumpDistance_ = std::max(jumpDistance_, engine::Vector3(flight.x, 0, flight.z).magnitude());
}

std::string StuntMeter::Report(int frames, double simSeconds, double wallSeconds) const {
  return fmt::format(
      R"({{"frames":{}, "sim_seconds":{:.3f}, "wall_seconds":{:.3f}, "max_airtime":{:.3f}, "jump_distance":{:.2f}, "max_speed_kmh":{:.1f}}})",
      frames, simSeconds, wallSeconds, maxAirtime_, jumpDistance_, maxSpeedKmh_);
}

}  // namespace scenes
