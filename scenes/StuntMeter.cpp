#include "scenes/StuntMeter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace scenes {

void StuntMeter::FixedUpdate() {
  if (!target) return;
  maxSpeedKmh_ = std::max(maxSpeedKmh_, std::abs(target->speed()));
  // The car keeps only its last jump; the run's best is kept here.
  maxAirtime_ = std::max(maxAirtime_, target->lastJumpAirTime());
  jumpDistance_ = std::max(jumpDistance_, target->lastJumpDistance());
}

std::string StuntMeter::Report(int frames, double simSeconds, double wallSeconds) const {
  return fmt::format(
      R"({{"frames":{}, "sim_seconds":{:.3f}, "wall_seconds":{:.3f}, "max_airtime":{:.3f}, "jump_distance":{:.2f}, "max_speed_kmh":{:.1f}}})",
      frames, simSeconds, wallSeconds, maxAirtime_, jumpDistance_, maxSpeedKmh_);
}

}  // namespace scenes
