// The seasons of the ramp mode.
#pragma once

#include <vector>

#include "data/catalogue/RampData.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct RampGameData {
  std::vector<RampData> rampDatas;
};
STUNTLINE_RECORD(RampGameData, "RampGameData", rampDatas)

}  // namespace Base::Brimwood
