// The framework paint collection; a reset leaves every paint usable but none selected.
#pragma once

#include "data/items/ItemDatas.h"
#include "data/vehicle/FreeParts.h"
#include "data/vehicle/PaintBase.h"
#include "data/vehicle/PartPrices.h"

namespace Base {

struct PaintDatas : ItemDatas<PaintBase> {
  int priceBase = 100;

  void ForceData() { PartPrices::Force(list, priceBase); }
  void ResetData() { FreeParts::Reset(*this); }
  /// Every paint is named after its thumbnail image.
  void UpdateByMaterial() {
    for (PaintBase& p : list) p.name = p.thumbnail;
  }
};
STUNTLINE_RECORD(PaintDatas, "PaintDatas", list, priceBase)

}  // namespace Base
