// The best main-mission result stored for a ramp level.
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct UserLevelDataMainMission {
  /// The enumerator name of the catalogue mission type ("Time").
  std::string missionType;
  static constexpr std::int32_t kMostStars = 3;

  /// 0 to kMostStars.
  std::int32_t missionStar = 0;
};
STUNTLINE_RECORD(UserLevelDataMainMission, "UserLevelDataMainMission", missionType, missionStar)

}  // namespace Base::Brimwood
