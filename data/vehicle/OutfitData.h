// A outfit of the framework outfit collection.
#pragma once

#include "data/vehicle/WearableData.h"

namespace Base {

struct OutfitData : WearableData {};
STUNTLINE_RECORD_DERIVED(OutfitData, WearableData, "OutfitData")

}  // namespace Base
