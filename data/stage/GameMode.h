// The play modes of stage levels; All matches every mode in the level lookups.
#pragma once

#include <cstdint>

namespace Base {

enum class GameMode : std::int32_t {
  Time = 0,
  Destroy = 1,
  Trial = 2,
  Jump = 3,
  Pvp = 4,
  Free = 5,
  All = 999
};

}  // namespace Base
