// The game's configuration record: the remote-configurable settings plus the repair price scale, held and
// saved by the data manager.
#pragma once

#include "data/config/GameConfigBase.h"
#include "data/config/ValueGuard.h"

namespace Base {

struct GameConfig : GameConfigBase {
  /// No built-in value; not remote-configurable.
  float _carPriceRepairScale = 0;

  /// 0 or less, NaN or an infinity reads (and is stored) as 0.1.
  float carPriceRepairScale() {
    return ValueGuard::Repaired(_carPriceRepairScale, ValueGuard::kNotPositive, 0.1f);
  }
};
STUNTLINE_RECORD_DERIVED(GameConfig, GameConfigBase, "GameConfig", _carPriceRepairScale)

}  // namespace Base
