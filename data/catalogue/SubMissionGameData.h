// A level's sub-mission and its target; the missions also use it as a run-time accumulator.
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct SubMissionGameData {
  enum class ESubMissionType : std::int32_t {
    None = 0,
    NitroMeter = 1,
    NitroPickup = 2,
    AirTime = 3,
    RaceTime = 4,
    ObstacleCrash = 5,
    PerfectLevel = 6,
    Drift = 7,
  };

  ESubMissionType missionType = ESubMissionType::None;
  /// Metres, a count or seconds by type; RaceTime is a limit, the only target where lower is better.
  float missionValue = 0;
};
STUNTLINE_RECORD(SubMissionGameData, "SubMissionGameData", missionType, missionValue)

/// The enumerator name ("NitroPickup"), as the user progress stores it; "" outside the enumeration.
std::string SubMissionTypeName(SubMissionGameData::ESubMissionType type);

}  // namespace Base::Brimwood
