// The common part of every unlockable thing the player has touched: what is still missing, and the flag.
#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct UserItemBaseData {
  /// The catalogue id: car, character or wheel id, mode value or season id.
  std::int32_t id = 0;
  /// Counts down in the unit of the catalogue price; unlocked once it is zero or less.
  std::int32_t currentUnlockAmount = 0;
  bool isUnlocked = false;
};
STUNTLINE_RECORD(UserItemBaseData, "UserItemBaseData", id, currentUnlockAmount, isUnlocked)

}  // namespace Base::Brimwood
