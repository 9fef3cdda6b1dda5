/*
 * Totals a vehicle's upgrade levels and looks up its stats by id. Both totals answer 1 for an
 * empty list, so isUpgradeMax compares 1 >= 1 and holds.
 */
#include "data/vehicle/VehicleBase.h"

#include <numeric>

#include "core/Saturating.h"
#include "engine/log/Debug.h"

namespace Base {

std::int32_t VehicleBase::totalUpgradeLevel() const {
  if (_upgradeList.empty()) return 1;
  return std::accumulate(
      _upgradeList.begin(), _upgradeList.end(), 0,
      [](std::int32_t sum, const UpgradeItem& u) { return Saturating::Add(sum, u.currentLevel()); });
}

std::int32_t VehicleBase::totalMaxUpgradeLevel() const {
  if (_upgradeList.empty()) return 1;
  return std::accumulate(
      _upgradeList.begin(), _upgradeList.end(), 0,
      [](std::int32_t sum, const UpgradeItem& u) { return Saturating::Add(sum, u.maxLevel); });
}

// Returns the list element itself, so changes through it reach the vehicle. A missing stat logs an
// error on each call, and ValueOf turns the nullptr into 0.
UpgradeItem* VehicleBase::Stat(const char* id) {
  auto it = std::find_if(_upgradeList.begin(), _upgradeList.end(),
                         [&](const UpgradeItem& u) { return u.id == id; });
  if (it == _upgradeList.end()) {
    engine::Debug::LogError(std::string(id) + " NULL or EMPTY");
    return nullptr;
  }
  return &*it;
}

}  // namespace Base
