// A hat of the framework hat collection.
#pragma once

#include "data/vehicle/WearableData.h"

namespace Base {

struct HatData : WearableData {};
STUNTLINE_RECORD_DERIVED(HatData, WearableData, "HatData")

}  // namespace Base
