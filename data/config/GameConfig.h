// The game's configuration record: the remote-configurable settings plus the repair price scale, held and
// saved by the data manager.
#pragma once

#include "data/config/GameConfigBase.h"

namespace Base {

struct GameConfig : GameConfigBase {
  /// No built-in value; not remote-configurable.
  float _carPriceRepairScale = 0;

  /// 0 or less reads (and is stored) as 0.1.
  float carPriceRepairScale() {
    if (_carPriceRepairScale <= 0) _carPriceRepairScale = 0.1f;
    return _carPriceRepairScale;
  }
};
STUNTLINE_RECORD_DERIVED(GameConfig, GameConfigBase, "GameConfig", _carPriceRepairScale)

}  // namespace Base
