// The framework vehicle collection and its save list.
#pragma once

#include <vector>

#include "data/items/ItemDatas.h"
#include "data/vehicle/VehicleBase.h"

namespace Base {

struct VehicleDatas : ItemDatas<VehicleBase> {
  int priceBase = 500;

  /// One entry per vehicle owned, unlocked or paid for, with its upgrades and attachments.
  std::vector<VehicleData> saveDataList() const {
    std::vector<VehicleData> out;
    for (const VehicleBase& v : list) {
      if (!v.isOwner && !v.isUnlocked && v.isOwnerPay <= 0) continue;
      VehicleData entry;
      entry.id = v.id;
      entry.isUnlocked = v.isUnlocked;
      entry.isSelected = v.isSelected;
      entry.isOwner = v.isOwner;
      entry.count = v.count;
      entry.isOwnerPay = v.isOwnerPay;
      entry._upgradeList = v._upgradeList;
      entry._specialList = v._specialList;
      out.push_back(std::move(entry));
    }
    return out;
  }
  /// Saved flags only ever add ownership, never take it away.
  void UpdateFromSaveData(const std::vector<VehicleData>& saved) {
    for (const VehicleData& entry : saved) {
      auto it =
          std::find_if(list.begin(), list.end(), [&](const VehicleBase& v) { return v.id == entry.id; });
      if (it == list.end()) continue;
      it->count = entry.count;
      it->isOwnerPay = entry.isOwnerPay;
      it->isSelected = entry.isSelected;
      it->_upgradeList = entry._upgradeList;
      it->_specialList = entry._specialList;
      if (entry.isUnlocked) it->isUnlocked = true;
      if (entry.isOwner) it->isOwner = true;
    }
  }
};
STUNTLINE_RECORD(VehicleDatas, "VehicleDatas", list, priceBase)

}  // namespace Base
