// A wheel of the garage: a catalogue item plus the template of its model.
#pragma once

#include <string>

#include "data/catalogue/BaseItemData.h"

namespace Base::Brimwood {

struct WheelItemData : BaseItemData {
  /// Name of the template the vehicle rig mounts on the car.
  std::string wheelGO;
};
STUNTLINE_RECORD_DERIVED(WheelItemData, BaseItemData, "WheelItemData", wheelGO)

}  // namespace Base::Brimwood
