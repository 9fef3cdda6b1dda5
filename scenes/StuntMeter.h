// Keeps a car's best stunts of a run — longest airtime, longest jump and top speed — for the sandbox's
// HUD and its one-line report.
#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/CarController.h"

namespace scenes {

class StuntMeter final : public engine::Behaviour {
 public:
  engine::Ref<engine::CarController> target;

  float maxAirtime() const { return maxAirtime_; }
  /// Longest horizontal take-off to landing distance of a jump, metres.
  float jumpDistance() const { return jumpDistance_; }
  float maxSpeedKmh() const { return maxSpeedKmh_; }

  /// The one-line JSON report of a run.
  std::string Report(int frames, double simSeconds, double wallSeconds) const;

  void FixedUpdate() override;

 private:
  float maxAirtime_ = 0;
  float jumpDistance_ = 0;
  float maxSpeedKmh_ = 0;
};

}  // namespace scenes
