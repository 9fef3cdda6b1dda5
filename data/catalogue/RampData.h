// One season of the ramp mode: its picture, star price and levels in play order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogue/LevelData.h"
#include "engine/storage/Record.h"

namespace Base::Brimwood {

struct RampData {
  enum class UnlockType : std::int32_t { None = 0, HasStar = 1, Ads = 2 };

  std::int32_t seasonID = 0;
  std::string seasonAva;
  UnlockType unlockType = UnlockType::None;
  /// For HasStar: the stars, summed over all seasons, that open the season.
  std::int32_t unlockPrice = 0;
  std::vector<LevelData> levelDatas;
};
STUNTLINE_RECORD(RampData, "RampData", seasonID, seasonAva, unlockType, unlockPrice, levelDatas)

}  // namespace Base::Brimwood
