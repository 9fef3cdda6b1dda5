// The catalogue's wheels, in garage order.
#pragma once

#include <vector>

#include "data/catalogue/WheelItemData.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct WheelGameData {
  std::vector<WheelItemData> itemDatas;
};
STUNTLINE_RECORD(WheelGameData, "WheelGameData", itemDatas)

}  // namespace Base::Brimwood
