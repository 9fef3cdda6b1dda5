// The levels of the car jump mode; element i has level id i.
#pragma once

#include <vector>

#include "data/catalogue/LevelData.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct JumpGameData {
  std::vector<LevelData> levelDatas;
};
STUNTLINE_RECORD(JumpGameData, "JumpGameData", levelDatas)

}  // namespace Base::Brimwood
