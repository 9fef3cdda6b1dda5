// The framework wheel collection.
#pragma once

#include "data/items/ItemDatas.h"
#include "data/vehicle/PartPrices.h"
#include "data/vehicle/WheelBase.h"

namespace Base {

struct WheelDatas : ItemDatas<WheelBase> {
  int priceBase = 250;

  void ForceData() { PartPrices::Force(list, priceBase); }
  void ResetData() {
    // The qualified name reaches the base version; unqualified, the call would recurse endlessly.
    // Indices are rebuilt only after the reset.
    ItemDatas<WheelBase>::ResetData();
    UpdateIndex();
  }
};
STUNTLINE_RECORD(WheelDatas, "WheelDatas", list, priceBase)

}  // namespace Base
