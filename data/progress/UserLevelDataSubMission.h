// The stored result of one sub-mission slot of a ramp level.
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct UserLevelDataSubMission {
  /// The enumerator name of the catalogue sub-mission type ("NitroPickup").
  std::string missionType;
  static constexpr std::int32_t kMostStars = 1;

  /// 1 when fulfilled, else 0.
  std::int32_t missionStar = 0;
};
STUNTLINE_RECORD(UserLevelDataSubMission, "UserLevelDataSubMission", missionType, missionStar)

}  // namespace Base::Brimwood
