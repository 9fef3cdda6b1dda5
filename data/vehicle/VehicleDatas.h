// The framework vehicle collection: its save list, ownership, the two suggested vehicles (kept in the
// preferences) and the generation of classes, prices and upgrade tuning.
#pragma once

#include <string>
#include <vector>

#include "data/items/ItemDatas.h"
#include "data/vehicle/PaintDatas.h"
#include "data/vehicle/VehicleBase.h"
#include "data/vehicle/WheelDatas.h"

namespace Base {

struct VehicleDatas : ItemDatas<VehicleBase> {
  static constexpr const char* kSuggestionKey00 = "newVehicleUnlocked_00";
  static constexpr const char* kSuggestionKey01 = "newVehicleUnlocked_01";

  std::string _newVehicleUnlocked_00;
  std::string _newVehicleUnlocked_01;
  int priceBase = 500;
  int upgradePriceBase = 100;
  float speedBase = 190;
  float speedMax = 210;
  float accelerationBase = 30;
  float accelerationMax = 40;
  float handlingBase = 40;
  float handlingMax = 50;
  float nitroBase = 20;
  float nitroMax = 30;
  float scaleUpgradeValue = 0.1f;
  float scaleUpgradeLevelMax = 1;

  /// One entry per vehicle owned, unlocked or paid for, with its upgrades and attachments.
  std::vector<VehicleData> saveDataList() const;
  /// Saved flags only ever add ownership, never take it away.
  void UpdateFromSaveData(const std::vector<VehicleData>& saved);
  /// Owns and unlocks `vehicleBase` (an element) and the wheel and paint elements its attachments name,
  /// and makes it current.
  void SetOwner(VehicleBase& vehicleBase, WheelDatas& wheels, PaintDatas& paints);
  /// While more than one vehicle is owned: takes ownership and unlock from `id`, and the first owned vehicle
  /// becomes current.
  void LockCar(const std::string& id);

  // The suggested vehicle ids, "" for none; stored in the preferences.
  std::string newVehicleUnlocked_00();
  std::string newVehicleUnlocked_01();
  /// Suggests the next unowned vehicle after the current one and an unowned one of a higher class.
  void SetSuggestionUnlock();
  void ResetSuggestionUnlock();
  bool IsShowSuggestion();

  /// Classes by position, prices (videos, growing coins, the last 15 % by level) and upgrade tuning.
  void ForceData();

 private:
  void StoreSuggestions(const std::string& first, const std::string& second);
  void ForceStats(VehicleBase& vehicle, int position);
};
STUNTLINE_RECORD(VehicleDatas, "VehicleDatas", list, _newVehicleUnlocked_00, _newVehicleUnlocked_01,
                 priceBase, upgradePriceBase, speedBase, speedMax, accelerationBase, accelerationMax,
                 handlingBase, handlingMax, nitroBase, nitroMax, scaleUpgradeValue, scaleUpgradeLevelMax)

}  // namespace Base
