// The player's stat upgrades of a car, bought in the garage with coins: they live on the data manager's
// vehicle records (which the car builder reads) and go out with its save file.
#pragma once

#include <cstdint>
#include <string>

namespace Base {
struct UpgradeItem;
struct VehicleBase;
}  // namespace Base

namespace Base::Brimwood {

namespace CarUpgrades {

/// The data manager's live vehicle record of catalogue car `carId`; nullptr before the data is loaded or
/// for a car the collection lacks.
VehicleBase* Vehicle(std::int32_t carId);
/// The upgrade `upgradeId` of car `carId`; nullptr as for Vehicle() or when the car lacks it.
UpgradeItem* Find(std::int32_t carId, const std::string& upgradeId);
/// Raises the upgrade one level for its price when the car is owned, the upgrade is below its maximum
/// and the balance covers the price; answers whether it did. The level is saved before the coins are
/// taken, so a stop in between never charges for nothing.
bool Buy(std::int32_t carId, const std::string& upgradeId);

}  // namespace CarUpgrades

}  // namespace Base::Brimwood
