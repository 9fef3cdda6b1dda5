// Which garage list a catalogue item belongs to.
#pragma once

#include <cstdint>

namespace Base::Brimwood {

enum class ItemType : std::int32_t { None = 0, Car = 1, Character = 2, Wheel = 3 };

}  // namespace Base::Brimwood
