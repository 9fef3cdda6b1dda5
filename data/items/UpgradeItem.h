// An upgrade that turns its level into a price and a stat value.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/Saturating.h"
#include "data/items/CurrencyType.h"
#include "data/items/UpgradeItemSave.h"

namespace Base {

struct UpgradeItem : UpgradeItemSave {
  std::int32_t maxLevel = 10;
  /// Carried for the editor; no operation reads it.
  std::int32_t updateType = 2;
  std::int32_t priceBase = 1000;
  std::int32_t priceStep = 100;
  float priceScale = 1;
  /// The last computed price.
  std::int32_t _price = 0;
  /// Carried for the editor; no operation reads it.
  std::int32_t pay = 1;
  CurrencyType currencyType = CurrencyType::Soft;
  float valueBase = 250;
  float valueMax = 270;
  /// Points per upgrade level.
  std::int32_t rewardPointBase = 50;

  /// Saturates: the level comes back from the save and may be any int32.
  std::int32_t price() {
    const float steps = static_cast<float>(Saturating::Mul(currentLevel(), priceStep));
    _price = Saturating::Cast<std::int32_t>(std::floor(priceScale * steps + static_cast<float>(priceBase)));
    return _price;
  }
  float valueStep() const { return (valueMax - valueBase) / static_cast<float>(maxLevel); }
  float ValueAt(std::int32_t level) const { return valueBase + valueStep() * static_cast<float>(level); }
  float currentValue() const { return ValueAt(currentLevel()); }
  float nextValue() const { return ValueAt(Saturating::Add(currentLevel(), 1)); }
  float maxValue() const { return ValueAt(maxLevel); }
  float changedValue() const { return nextValue() - currentValue(); }
  bool isMax() const { return currentLevel() >= maxLevel; }
};
STUNTLINE_RECORD_DERIVED(UpgradeItem, UpgradeItemSave, "UpgradeItem", maxLevel, updateType, priceBase,
                         priceStep, priceScale, _price, pay, currencyType, valueBase, valueMax,
                         rewardPointBase)

}  // namespace Base
