// The framework outfit collection.
#pragma once

#include "data/items/ItemDatas.h"
#include "data/vehicle/OutfitData.h"

namespace Base {

struct OutfitDatas : ItemDatas<OutfitData> {};
STUNTLINE_RECORD(OutfitDatas, "OutfitDatas", list)

}  // namespace Base
