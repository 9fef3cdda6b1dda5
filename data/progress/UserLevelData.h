// The result of one ramp level: main mission and sub-missions in catalogue order. A finished run hands one
// in; the store keeps the best per slot.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/progress/UserLevelDataMainMission.h"
#include "data/progress/UserLevelDataSubMission.h"

namespace Base::Brimwood {

struct UserLevelData {
  std::int32_t levelID = 0;
  UserLevelDataMainMission mainMission;
  std::vector<UserLevelDataSubMission> subMissions;

  /// Brings every star into its range: an edited save may hold any int32 there.
  void ClampStars() {
    mainMission.missionStar = std::clamp(mainMission.missionStar, 0, UserLevelDataMainMission::kMostStars);
    for (UserLevelDataSubMission& sub : subMissions) {
      sub.missionStar = std::clamp(sub.missionStar, 0, UserLevelDataSubMission::kMostStars);
    }
  }
};
STUNTLINE_RECORD(UserLevelData, "UserLevelData", levelID, mainMission, subMissions)

}  // namespace Base::Brimwood
