// The framework stage collection: stages of levels, saved as StageData with their levels.
#pragma once

#include <vector>

#include "data/items/ItemDatas.h"
#include "data/stage/StageData.h"

namespace Base {

struct StageDatas : ItemDatas<StageData> {
  /// Every stage, with every level's flags, rank, record and counters.
  std::vector<StageData> saveDataList() const {
    std::vector<StageData> out;
    for (const StageData& stage : list) {
      StageData entry;
      entry.id = stage.id;
      entry.isUnlocked = stage.isUnlocked;
      entry.isSelected = stage.isSelected;
      entry.isOwner = stage.isOwner;
      entry.count = stage.count;
      entry.isOwnerPay = stage.isOwnerPay;
      entry.saveLevels = stage.saveLevels;
      out.push_back(std::move(entry));
    }
    return out;
  }
  void UnlockAll() {
    for (StageData& stage : list) {
      stage.isUnlocked = true;
      stage.isOwner = true;
      for (StageLevelData& level : stage.saveLevels) {
        level._currentRank = 3;
        level.isUnlocked = true;
      }
    }
  }
};
STUNTLINE_RECORD(StageDatas, "StageDatas", list)

}  // namespace Base
