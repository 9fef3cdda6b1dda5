// The player's progress in one ramp season: unlock state, stars, open and chosen level, best results.
#pragma once

#include <cstdint>
#include <vector>

#include "data/progress/UserItemBaseData.h"
#include "data/progress/UserLevelData.h"

namespace Base::Brimwood {

struct UserRampSeasonData : UserItemBaseData {
  /// The sum of the best stars of every level; never more than 5 per level.
  std::int32_t totalStar = 0;
  /// Levels 0 to highestLevel are open.
  std::int32_t highestLevel = 0;
  std::int32_t currentLevel = 0;
  std::vector<UserLevelData> levels;
};
STUNTLINE_RECORD_DERIVED(UserRampSeasonData, UserItemBaseData, "UserRampSeasonData", totalStar, highestLevel,
                         currentLevel, levels)

}  // namespace Base::Brimwood
