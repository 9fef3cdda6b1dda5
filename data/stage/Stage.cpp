/*
 * Keeps the chosen level both as a cached index and as a flag on the level, from which the getter
 * recovers the choice when the index is unusable.
 */
#include "data/stage/Stage.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace Base {

StageLevel* Stage::currentLevel() {
  if (currentLevel_ && *currentLevel_ < levels.size() && !levels[*currentLevel_].id.empty()) {
    return &levels[*currentLevel_];
  }
  if (levels.empty()) return nullptr;
  auto selected =
      std::find_if(levels.begin(), levels.end(), [](const StageLevel& l) { return l.isSelected; });
  StageLevel& chosen = selected != levels.end() ? *selected : levels.front();
  chosen.isSelected = true;
  currentLevel_ = static_cast<std::size_t>(&chosen - levels.data());
  return &chosen;
}

void Stage::currentLevel(StageLevel* level) {
  if (level == nullptr) return;
  // Clearing the old flag first keeps the level selected when the same one is chosen again.
  if (currentLevel_ && *currentLevel_ < levels.size()) levels[*currentLevel_].isSelected = false;
  // The pointer must point into levels, since the index is its distance from the first element.
  currentLevel_ = static_cast<std::size_t>(level - levels.data());
  level->isSelected = true;
  engine::Debug::Log("StageLevelData Changed: " + id + " - " + level->id);
}

}  // namespace Base
