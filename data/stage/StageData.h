// The saved form of a stage: its flags and the saved part of its levels.
#pragma once

#include <vector>

#include "data/stage/StageLevelData.h"

namespace Base {

struct StageData : ItemData {
  std::vector<StageLevelData> saveLevels;
};
STUNTLINE_RECORD_DERIVED(StageData, ItemData, "StageData", saveLevels)

}  // namespace Base
