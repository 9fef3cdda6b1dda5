/*
 * Finds a car's upgrade on its live vehicle record and raises it for coins. Vehicle and Find
 * return pointers into the data manager's own records, so a change made through them is what Save
 * writes. Buy makes all its checks before it changes anything, then raises the level, saves, logs
 * the spend and takes the coins.
 */
#include "frontend/garage/CarUpgrades.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/Constant.h"
#include "data/catalogue/GameDataManager.h"
#include "data/profile/DataManager.h"
#include "data/progress/UserDataManager.h"
#include "data/vehicle/VehicleBase.h"
#include "engine/log/Debug.h"
#include "frontend/garage/CoinSpend.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood::CarUpgrades {
namespace {

/// The spend position each stat reports.
const std::string& SpendPosition(const std::string& upgradeId) {
  if (upgradeId == VehicleBase::kTopSpeed) return FirebaseEvent::CURRENCY_POSITION_UPGRADE_SPEED_VALUE;
  if (upgradeId == VehicleBase::kHandling) return FirebaseEvent::CURRENCY_POSITION_UPGRADE_HANDLING_VALUE;
  if (upgradeId == VehicleBase::kNitro) return FirebaseEvent::CURRENCY_POSITION_UPGRADE_NITRO_VALUE;
  // Every id other than the three above is reported as brake.
  return FirebaseEvent::CURRENCY_POSITION_UPGRADE_BRAKE_VALUE;
}

// Ownership comes from the catalogue and the player's progress, not from the vehicle record's
// isUnlocked; a car missing from the catalogue counts as not owned.
bool CarOwned(std::int32_t carId) {
  const BaseItemData* car = GameDataManager::Instance()->GetItemData(ItemType::Car, carId);
  return car != nullptr && UserDataManager::Instance()->IsItemUnlocked(*car);
}

}  // namespace

VehicleBase* Vehicle(std::int32_t carId) {
  const auto& vehicles = DataManager::VehicleDatas;
  // Records are keyed by the prefix and the number, so car 3 is looked up as CAR_PREFIX followed
  // by "3".
  return vehicles ? vehicles->TryGetById(std::string(Constant::CAR_PREFIX) + std::to_string(carId)) : nullptr;
}

UpgradeItem* Find(std::int32_t carId, const std::string& upgradeId) {
  VehicleBase* vehicle = Vehicle(carId);
  if (vehicle == nullptr) return nullptr;
  for (UpgradeItem& upgrade : vehicle->_upgradeList)
    if (upgrade.id == upgradeId) return &upgrade;
  return nullptr;
}

bool Buy(std::int32_t carId, const std::string& upgradeId) {
  UpgradeItem* upgrade = Find(carId, upgradeId);
  if (upgrade == nullptr || upgrade->isMax() || !CarOwned(carId)) return false;
  UserDataManager& progress = *UserDataManager::Instance();
  // Read before the level rises, so the check, the log and the charge all use the same figure.
  const std::int32_t price = upgrade->price();
  // A negative price is refused because UpdateUserCoin(-price) would turn it into a gain.
  if (price < 0 || !progress.IsEnoughCoin(price)) return false;
  upgrade->currentLevel(upgrade->currentLevel() + 1);
  VehicleBase& vehicle = *Vehicle(carId);
  // The save list keeps only vehicles marked unlocked; the player owns this one.
  vehicle.isUnlocked = true;
  vehicle.SetUpgradeChanged(*upgrade);
  DataManager::Save();
  LogCoinSpend(price, SpendPosition(upgradeId));
  progress.UpdateUserCoin(-price);
  engine::Debug::Log(fmt::format("[Garage] {} {} -> level {} for {} coins", vehicle.id, upgradeId,
                                 upgrade->currentLevel(), price));
  return true;
}

}  // namespace Base::Brimwood::CarUpgrades
