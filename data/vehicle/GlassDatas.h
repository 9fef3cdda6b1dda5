// The framework glass collection; a reset leaves every glass usable but none selected.
#pragma once

#include "data/items/ItemDatas.h"
#include "data/vehicle/FreeParts.h"
#include "data/vehicle/GlassBase.h"

namespace Base {

struct GlassDatas : ItemDatas<GlassBase> {
  void ResetData() { FreeParts::Reset(*this); }
  /// Every glass is named after its material.
  void UpdateByMaterial() {
    for (GlassBase& g : list) g.name = g.material;
  }
};
STUNTLINE_RECORD(GlassDatas, "GlassDatas", list)

}  // namespace Base
