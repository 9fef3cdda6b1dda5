// Whether a level button is open to play.
#pragma once

#include <cstdint>

namespace Base::Brimwood {

enum class LevelState : std::int32_t { None = 0, Unlocked = 1, Locked = 2 };

}  // namespace Base::Brimwood
