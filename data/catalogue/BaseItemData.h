// One garage item of the catalogue: its list, id, name, picture and unlock condition.
#pragma once

#include <cstdint>
#include <string>

#include "data/catalogue/ItemType.h"
#include "data/catalogue/UnlockType.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct BaseItemData {
  ItemType itemType = ItemType::None;
  /// Also the key of the user's unlock record and of the item's named resources.
  std::int32_t id = 0;
  std::string itemName;
  /// Name of the picture shown on the garage button.
  std::string itemAvatar;
  UnlockType unlockType = UnlockType::None;
  /// Coins for Coins, videos for Ads, the reward number (1, 2 or 3) for Level.
  std::int32_t unlockPrice = 0;
};
STUNTLINE_RECORD(BaseItemData, "BaseItemData", itemType, id, itemName, itemAvatar, unlockType, unlockPrice)

}  // namespace Base::Brimwood
