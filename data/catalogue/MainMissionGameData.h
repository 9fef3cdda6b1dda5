// A level's main mission: one threshold per star grade, the 3-star grade first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct MainMissionGameData {
  enum class EMainMissionType : std::int32_t { None = 0, Time = 1, Point = 2 };

  EMainMissionType missionType = EMainMissionType::None;
  /// Seconds for Time, points for Point; 3 stars, then 2, then 1.
  std::vector<float> missionValue;
};
STUNTLINE_RECORD(MainMissionGameData, "MainMissionGameData", missionType, missionValue)

/// The enumerator name ("Time"), as the user progress stores it; "" for a value outside the enumeration.
std::string MainMissionTypeName(MainMissionGameData::EMainMissionType type);

}  // namespace Base::Brimwood
