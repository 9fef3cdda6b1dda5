// The framework character collection.
#pragma once

#include "data/items/ItemDatas.h"
#include "data/vehicle/CharacterData.h"

namespace Base {

struct CharacterDatas : ItemDatas<CharacterData> {};
STUNTLINE_RECORD(CharacterDatas, "CharacterDatas", list)

}  // namespace Base
