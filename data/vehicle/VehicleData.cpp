/*
 * Looks up upgrades and attachments by id with linear searches that return pointers into the
 * vehicle's own lists. The last upgrade found is remembered as a copy, of which current() uses
 * just the id.
 */
#include "data/vehicle/VehicleData.h"

#include <algorithm>

namespace Base {

const std::string& VehicleData::rank() {
  static const char* const kRanks[] = {"D", "C", "B", "A", "S", "SS"};
  // Star 3 gives "A". Once stored, the letter no longer follows `star` until `_rank` is emptied.
  if (_rank.empty()) _rank = star >= 0 && star <= 5 ? kRanks[star] : "-";
  return _rank;
}

UpgradeItem* VehicleData::current() {
  auto it = std::find_if(_upgradeList.begin(), _upgradeList.end(),
                         [&](const UpgradeItem& u) { return !_current.id.empty() && u.id == _current.id; });
  if (it != _upgradeList.end()) return &*it;
  return _upgradeList.empty() ? nullptr : &_upgradeList.front();
}

UpgradeItem* VehicleData::GetUpgradeById(const std::string& value) {
  auto it = std::find_if(_upgradeList.begin(), _upgradeList.end(),
                         [&](const UpgradeItem& u) { return u.id == value; });
  if (it == _upgradeList.end()) return nullptr;
  // A failed lookup returns before this and keeps the earlier choice. UpdateById raises the level
  // after this copy is taken, so the copy's level lags behind the list entry.
  _current = *it;
  return &*it;
}

void VehicleData::UpdateById(const std::string& value) {
  if (UpgradeItem* item = GetUpgradeById(value)) Update(*item);
}

void VehicleData::Update(UpgradeItem& itemUpdate) {
  if (!itemUpdate.isMax()) itemUpdate.currentLevel(itemUpdate.currentLevel() + 1);
}

void VehicleData::SetSpecialItem(const std::string& id, const std::string& templateName) {
  if (SpecialItem* item = GetSpecialItem(id)) item->templateName = templateName;
}

SpecialItem* VehicleData::GetSpecialItem(const std::string& id) {
  auto it = std::find_if(_specialList.begin(), _specialList.end(),
                         [&](const SpecialItem& s) { return s.id == id; });
  return it == _specialList.end() ? nullptr : &*it;
}

}  // namespace Base
