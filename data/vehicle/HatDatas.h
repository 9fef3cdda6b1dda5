// The framework hat collection.
#pragma once

#include "data/items/ItemDatas.h"
#include "data/vehicle/HatData.h"

namespace Base {

struct HatDatas : ItemDatas<HatData> {};
STUNTLINE_RECORD(HatDatas, "HatDatas", list)

}  // namespace Base
