#include "engine/vehicle/DrivingPreset.h"

#include <array>

namespace engine {
namespace {

// name, grip, rear share, steer, suspension frequency, travel, downforce, anti-roll, torque
constexpr std::array<DrivingPreset, 4> kPresets{{
    {"Arcade", 1, 1, 1, 1, 1, 1, 1, 1},
    // Planted: more grip, downforce and roll stiffness, a little less lock.
    {"Grip", 1.25f, 1, 0.9f, 1.15f, 0.9f, 1.6f, 1.3f, 1},
    // Loose tail, more lock to catch it.
    {"Drift", 0.95f, 0.72f, 1.25f, 1, 1, 0.8f, 1.1f, 1.1f},
    // Soft and long suspension for bumps and landings, more torque to climb.
    {"Offroad", 1.1f, 1, 1, 0.75f, 1.5f, 0.6f, 0.7f, 1.15f},
}};

}  // namespace

CarTuning DrivingPreset::Apply(const CarTuning& base) const {
  CarTuning t = base;
  t.grip *= gripFactor;
  t.rearGripShare *= rearGripShare;
  t.steerAngle *= steerFactor;
  t.highSpeedSteerAngle *= steerFactor;
  t.suspensionFrequency *= suspensionFrequencyFactor;
  t.suspensionTravel *= travelFactor;
  t.downforce *= downforceFactor;
  t.antiRoll *= antiRollFactor;
  t.maxEngineTorque *= torqueFactor;
  return t;
}

std::span<const DrivingPreset> DrivingPreset::All() {
  return kPresets;
}

std::vector<std::string> DrivingPreset::Names() {
  std::vector<std::string> names;
  for (const DrivingPreset& p : kPresets) names.emplace_back(p.name);
  return names;
}

}  // namespace engine
