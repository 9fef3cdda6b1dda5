// The catalogue's cars, in the order the garage lists and the rig spawns them.
#pragma once

#include <vector>

#include "data/catalogue/CarItemData.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct CarGameData {
  std::vector<CarItemData> itemDatas;
};
STUNTLINE_RECORD(CarGameData, "CarGameData", itemDatas)

}  // namespace Base::Brimwood
