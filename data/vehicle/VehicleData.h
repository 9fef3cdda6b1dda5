// A framework vehicle: class, rank, upgrades and attachments; the saved form of a vehicle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/items/ItemData.h"
#include "data/items/SpecialItem.h"
#include "data/items/UpgradeItem.h"

namespace Base {

struct VehicleData : ItemData {
  /// Vehicle class 0-5.
  std::int32_t star = 1;
  std::string _rank;
  UpgradeItem _current;
  std::vector<UpgradeItem> _upgradeList;
  std::vector<SpecialItem> _specialList;

  /// `_rank`, or the letter of `star` (D, C, B, A, S, SS; "-" beyond), stored on first read.
  const std::string& rank();
};
STUNTLINE_RECORD_DERIVED(VehicleData, ItemData, "VehicleData", star, _rank, _current, _upgradeList,
                         _specialList)

}  // namespace Base
