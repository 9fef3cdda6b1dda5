// One opponent class, or one opponent of a line-up: its booster rate and scale value.
#pragma once

#include "data/ai/AILevelType.h"
#include "engine/storage/Record.h"

namespace Base {

struct AILevelData {
  float boosterRate = 0;
  float scaleValue = 1;
  /// The player rating from which this class is used.
  float pointRate = 0;
  /// Added to the player's rating before the booster and scale formulas.
  float pointExtra = 0;
  AILevelType type = AILevelType::LOW;
};
STUNTLINE_RECORD(AILevelData, "AILevelData", boosterRate, scaleValue, pointRate, pointExtra, type)

}  // namespace Base
