// The flat level list of the plain level selector; element i has level id i.
#pragma once

#include <vector>

#include "data/catalogue/LevelData.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct LevelGameData {
  std::vector<LevelData> itemDatas;
};
STUNTLINE_RECORD(LevelGameData, "LevelGameData", itemDatas)

}  // namespace Base::Brimwood
