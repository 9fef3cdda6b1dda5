// The result of one ramp level: main mission and sub-missions in catalogue order. A finished run hands one
// in; the store keeps the best per slot.
#pragma once

#include <cstdint>
#include <vector>

#include "data/progress/UserLevelDataMainMission.h"
#include "data/progress/UserLevelDataSubMission.h"

namespace Base::Brimwood {

struct UserLevelData {
  std::int32_t levelID = 0;
  UserLevelDataMainMission mainMission;
  std::vector<UserLevelDataSubMission> subMissions;
};
STUNTLINE_RECORD(UserLevelData, "UserLevelData", levelID, mainMission, subMissions)

}  // namespace Base::Brimwood
