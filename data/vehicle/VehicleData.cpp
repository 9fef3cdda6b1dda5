#include "data/vehicle/VehicleData.h"

namespace Base {

const std::string& VehicleData::rank() {
  static const char* const kRanks[] = {"D", "C", "B", "A", "S", "SS"};
  if (_rank.empty()) _rank = star >= 0 && star <= 5 ? kRanks[star] : "-";
  return _rank;
}

}  // namespace Base
