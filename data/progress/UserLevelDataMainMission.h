// The best main-mission result stored for a ramp level.
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct UserLevelDataMainMission {
  /// The enumerator name of the catalogue mission type ("Time").
  std::string missionType;
  /// 0 to 3.
  std::int32_t missionStar = 0;
};
STUNTLINE_RECORD(UserLevelDataMainMission, "UserLevelDataMainMission", missionType, missionStar)

}  // namespace Base::Brimwood
