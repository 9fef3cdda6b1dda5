// The catalogue's game modes with their unlock settings.
#pragma once

#include <vector>

#include "data/catalogue/ModeData.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct ModeGameData {
  std::vector<ModeData> modeDatas;
};
STUNTLINE_RECORD(ModeGameData, "ModeGameData", modeDatas)

}  // namespace Base::Brimwood
