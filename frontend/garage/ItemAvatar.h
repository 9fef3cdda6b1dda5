// The sprite of an item's avatar: the picture tools/art renders for each car, character and wheel.
#pragma once

#include <string>

#include "data/catalogue/BaseItemData.h"

namespace Base::Brimwood {

/// "art/cars/car_<id>", "art/characters/char_<id>" or "art/wheels/wheel_<id>"; empty for other items.
std::string ItemAvatarSprite(const BaseItemData& item);

}  // namespace Base::Brimwood
