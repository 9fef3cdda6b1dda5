// The saved part of a stage level: rank, best record and play counters.
#pragma once

#include <cstdint>

#include "data/items/ItemData.h"

namespace Base {

struct StageLevelData : ItemData {
  /// Stars won, 0-3.
  std::int32_t _currentRank = 0;
  float bestRecord = 0;
  std::int32_t totalLose = 0;
  std::int32_t totalWin = 0;
  std::int32_t totalPlay = 0;
  std::int32_t totalComplete = 0;
};
STUNTLINE_RECORD_DERIVED(StageLevelData, ItemData, "StageLevelData", _currentRank, bestRecord, totalLose,
                         totalWin, totalPlay, totalComplete)

}  // namespace Base
