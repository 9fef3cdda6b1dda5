// The framework stage collection: stages of levels numbered across all stages, level navigation by mode,
// and the save list of stages with their levels' flags, ranks, records and counters.
#pragma once

#include <string>
#include <vector>

#include "data/items/ItemDatas.h"
#include "data/stage/Stage.h"

namespace Base {

struct StageDatas : ItemDatas<Stage> {
  std::vector<std::string> thumbSprites;

  /// The current stage's current level; nullptr without stages or levels.
  StageLevel* currentLevel();
  /// The first stage holding a level with an index of at least `value`'s becomes current and owned, and
  /// its level of that index (`value` itself when it is there) its current level, owned.
  void currentLevel(StageLevel* value);
  int totalLevel() const;
  /// The level after `current` (wrapping to index 0) among levels of `mode`; else the first level.
  StageLevel* GetNextLevel(const StageLevel& current, GameMode mode);
  /// The last level of `mode` before `current` in its stage; nullptr when there is none.
  StageLevel* GetPrevLevel(const StageLevel& current, GameMode mode);
  /// The level with that id (of `mode`) in the first stage holding it, else the first level.
  StageLevel* GetLevelById(const std::string& id, GameMode mode);

  /// Every stage, with every level's flags, rank, record, trial time and counters.
  std::vector<StageData> saveDataList() const;
  /// Takes the saved flags and counters, then locks each level whose previous level of its mode has no
  /// stars yet.
  void UpdateFromSaveData(const std::vector<StageData>& stages);
  /// Stage indexes over the stages, level indexes over all stages, mission indexes within their level.
  void UpdateIndex();
  void UpdateThumb();
  /// "STAGE <n>" names and ids, level descriptions by mode and position, mission ids from their names.
  void UpdateIdByName();
  void ResetData();
  void UnlockAll();
};
STUNTLINE_RECORD(StageDatas, "StageDatas", list, thumbSprites)

}  // namespace Base
