// The framework paint collection; a reset leaves every paint usable but none selected.
#pragma once

#include "data/items/ItemDatas.h"
#include "data/vehicle/PaintBase.h"
#include "data/vehicle/PartPrices.h"

namespace Base {

struct PaintDatas : ItemDatas<PaintBase> {
  int priceBase = 100;

  void ForceData() { PartPrices::Force(list, priceBase); }
  void ResetData() {
    ItemDatas<PaintBase>::ResetData();
    UpdateIndex();
    for (PaintBase& p : list) {
      p.isUnlocked = true;
      p.isOwner = true;
      p.isSelected = false;
      p.count = 0;
    }
  }
};
STUNTLINE_RECORD(PaintDatas, "PaintDatas", list, priceBase)

}  // namespace Base
