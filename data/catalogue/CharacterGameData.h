// The catalogue's driver characters, in garage order.
#pragma once

#include <vector>

#include "data/catalogue/CharacterItemData.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct CharacterGameData {
  std::vector<CharacterItemData> itemDatas;
};
STUNTLINE_RECORD(CharacterGameData, "CharacterGameData", itemDatas)

}  // namespace Base::Brimwood
