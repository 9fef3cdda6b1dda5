#include "gameplay/rig/CarHandling.h"

#include <algorithm>
#include <string>

#include "core/Constant.h"
#include "data/profile/DataManager.h"
#include "data/vehicle/VehicleBase.h"

namespace Base::Brimwood::CarHandling {
namespace {

/// Which figure an upgrade scales, and whether its growth multiplies (+1) or divides (-1) it.
struct Row {
  const char* upgrade;
  float engine::CarTuning::*figure;
  int direction;
};
constexpr Row kRows[] = {
    {VehicleBase::kTopSpeed, &engine::CarTuning::maxspeed, +1},
    {VehicleBase::kAcceleration, &engine::CarTuning::maxEngineTorque, +1},
    {VehicleBase::kHandling, &engine::CarTuning::grip, +1},
    {VehicleBase::kHandling, &engine::CarTuning::highSpeedSteerAngle, +1},
    // More nitro: the same tank lasts longer.
    {VehicleBase::kNitro, &engine::CarTuning::nitroPerSecond, -1},
};

/// The upgrade's value at its level over its value at level 0; 1 when it has no usable base.
float Growth(const UpgradeItem& upgrade) {
  const float base = upgrade.ValueAt(0);
  if (!(base > 0)) return 1;
  const float now = upgrade.ValueAt(std::clamp(upgrade.currentLevel(), 0, upgrade.maxLevel));
  return now > 0 ? now / base : 1;
}

}  // namespace

engine::CarTuning Apply(const engine::CarTuning& base, const VehicleBase* vehicle) {
  engine::CarTuning tuning = base;
  if (vehicle == nullptr) return tuning;
  for (const Row& row : kRows) {
    auto it = std::find_if(vehicle->_upgradeList.begin(), vehicle->_upgradeList.end(),
                           [&](const UpgradeItem& u) { return u.id == row.upgrade; });
    if (it == vehicle->_upgradeList.end()) continue;
    const float growth = Growth(*it);
    tuning.*row.figure = row.direction > 0 ? tuning.*row.figure * growth : tuning.*row.figure / growth;
  }
  return tuning;
}

engine::CarTuning ForCar(const engine::CarTuning& base, std::int32_t carId) {
  const auto& vehicles = DataManager::VehicleDatas;
  const std::string id = std::string(Constant::CAR_PREFIX) + std::to_string(carId);
  return Apply(base, vehicles ? vehicles->TryGetById(id) : nullptr);
}

}  // namespace Base::Brimwood::CarHandling
