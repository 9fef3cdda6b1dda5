// A car of the garage; a catalogue item with nothing of its own.
#pragma once

#include "data/catalogue/BaseItemData.h"

namespace Base::Brimwood {

struct CarItemData : BaseItemData {};
STUNTLINE_RECORD_DERIVED(CarItemData, BaseItemData, "CarItemData")

}  // namespace Base::Brimwood
