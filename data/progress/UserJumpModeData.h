// The player's progress in the car jump levels.
#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct UserJumpModeData {
  std::int32_t highestLevel = 0;
  std::int32_t currentLevel = 0;
};
STUNTLINE_RECORD(UserJumpModeData, "UserJumpModeData", highestLevel, currentLevel)

}  // namespace Base::Brimwood
