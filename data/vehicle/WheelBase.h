// A wheel element of the framework wheel collection.
#pragma once

#include "data/vehicle/ItemBase.h"

namespace Base {

struct WheelBase : ItemBase {};
STUNTLINE_RECORD_DERIVED(WheelBase, ItemBase, "WheelBase")

}  // namespace Base
