// How a garage item (car, character, wheel) is obtained.
#pragma once

#include <cstdint>

namespace Base::Brimwood {

enum class UnlockType : std::int32_t { None = 0, Coins = 1, Ads = 2, Level = 3 };

}  // namespace Base::Brimwood
