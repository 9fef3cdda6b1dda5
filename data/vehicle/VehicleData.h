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
  /// A copy of the upgrade last looked up; current() answers the list entry with its id.
  UpgradeItem _current;
  std::vector<UpgradeItem> _upgradeList;
  std::vector<SpecialItem> _specialList;

  std::vector<UpgradeItem>& upgrade() { return _upgradeList; }
  std::vector<SpecialItem>& specialList() { return _specialList; }
  /// `_rank`, or the letter of `star` (D, C, B, A, S, SS; "-" beyond), stored on first read.
  const std::string& rank();
  /// The upgrade last looked up, else the first; nullptr without upgrades.
  UpgradeItem* current();
  /// The first upgrade with that id, made current; nullptr when absent.
  UpgradeItem* GetUpgradeById(const std::string& value);
  /// Raises the level of the upgrade with that id by one unless it is at its maximum.
  void UpdateById(const std::string& value);
  /// Raises the level of `itemUpdate` (an element of the list) by one unless it is at its maximum.
  static void Update(UpgradeItem& itemUpdate);
  /// Sets the element the attachment `id` uses; nothing when the vehicle has no such attachment.
  void SetSpecialItem(const std::string& id, const std::string& templateName);
  /// The first attachment with that id; nullptr when absent.
  SpecialItem* GetSpecialItem(const std::string& id);
};
STUNTLINE_RECORD_DERIVED(VehicleData, ItemData, "VehicleData", star, _rank, _current, _upgradeList,
                         _specialList)

}  // namespace Base
