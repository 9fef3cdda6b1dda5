// A vehicle of the vehicle collection: the saved vehicle plus its thumbnail.
#pragma once

#include <string>

#include "data/vehicle/VehicleData.h"

namespace Base {

struct VehicleBase : VehicleData {
  std::string thumbnail;
};
STUNTLINE_RECORD_DERIVED(VehicleBase, VehicleData, "VehicleBase", thumbnail)

}  // namespace Base
