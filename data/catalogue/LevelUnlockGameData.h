// The condition shown on a locked level button.
#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct LevelUnlockGameData {
  enum class LevelUnlockType : std::int32_t { None = 0, HasCar = 1, HasChar = 2, HasStar = 3 };

  LevelUnlockType unlockType = LevelUnlockType::None;
  /// Car id for HasCar, character id for HasChar, star count for HasStar.
  std::int32_t unlockValue = 0;
};
STUNTLINE_RECORD(LevelUnlockGameData, "LevelUnlockGameData", unlockType, unlockValue)

}  // namespace Base::Brimwood
