/*
 * Joins a folder and prefix chosen by item type to the record's id, so wheel 4 yields
 * "art/wheels/wheel_4", without a file extension.
 */
#include "frontend/garage/ItemAvatar.h"

namespace Base::Brimwood {

std::string ItemAvatarSprite(const BaseItemData& item) {
  const std::string id = std::to_string(item.id);
  switch (item.itemType) {
    case ItemType::Car:
      return "art/cars/car_" + id;
    case ItemType::Character:
      return "art/characters/char_" + id;
    case ItemType::Wheel:
      return "art/wheels/wheel_" + id;
    case ItemType::None:
      break;
  }
  return {};
}

}  // namespace Base::Brimwood
