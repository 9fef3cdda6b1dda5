// One game mode of the catalogue and how it unlocks.
#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct ModeData {
  enum class ModeType : std::int32_t { None = 0, DodiDere = 1, FreeCity = 2, CarJump = 3, SpecialCity = 4 };
  enum class UnlockType : std::int32_t { None = 0, Level = 1, Free = 2, Ads = 3, IAP = 4 };

  ModeType modeType = ModeType::None;
  UnlockType unlockType = UnlockType::None;
  /// For Level: the level completions needed.
  std::int32_t unlockPrice = 0;
};
STUNTLINE_RECORD(ModeData, "ModeData", modeType, unlockType, unlockPrice)

}  // namespace Base::Brimwood
