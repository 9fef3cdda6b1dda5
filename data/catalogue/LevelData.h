// One catalogue level: its unlock condition and missions. Distinct from the player level record
// Base::LevelData of the item collections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogue/LevelUnlockGameData.h"
#include "data/catalogue/MainMissionGameData.h"
#include "data/catalogue/SubMissionGameData.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct LevelData {
  /// The designer's label; no logic reads it.
  std::string name;
  /// The level's index within its list.
  std::int32_t levelID = 0;
  LevelUnlockGameData unlockCondition;
  MainMissionGameData mainMission;
  std::vector<SubMissionGameData> subMission;
};
STUNTLINE_RECORD(LevelData, "LevelData", name, levelID, unlockCondition, mainMission, subMission)

}  // namespace Base::Brimwood
