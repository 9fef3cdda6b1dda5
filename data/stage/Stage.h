// A stage: its levels, one of which is current.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/stage/StageData.h"
#include "data/stage/StageLevel.h"

namespace Base {

struct Stage : StageData {
  std::string thumbnail;
  std::string icon;
  std::vector<StageLevel> levels;

  /// The cached level when it has an id, else the first selected one, else the first; marked selected.
  /// nullptr without levels.
  StageLevel* currentLevel();
  /// `level` (an element of `levels`) becomes the selected current level, logged.
  void currentLevel(StageLevel* level);

 private:
  /// A position, so that copies of the stage stay consistent.
  std::optional<std::size_t> currentLevel_;
};
STUNTLINE_RECORD_DERIVED(Stage, StageData, "Stage", thumbnail, icon, levels)

}  // namespace Base
