// Driving behaviour presets: named sets of factors applied over a car's base tuning (Arcade, Grip,
// Drift, Offroad), selectable by index, with their names for a drop-down.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vehicle/CarTuning.h"

namespace engine {

struct DrivingPreset {
  std::string_view name;
  float gripFactor = 1;
  float rearGripShare = 1;
  float steerFactor = 1;
  float suspensionFrequencyFactor = 1;
  float travelFactor = 1;
  float downforceFactor = 1;
  float antiRollFactor = 1;
  float torqueFactor = 1;

  /// The base tuning with this preset's factors applied.
  CarTuning Apply(const CarTuning& base) const;

  /// Every preset; index 0 (Arcade) is the default.
  static std::span<const DrivingPreset> All();
  static std::vector<std::string> Names();
};

}  // namespace engine
