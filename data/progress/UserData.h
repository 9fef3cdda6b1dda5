// The saved user progress: coins, unlocks, selections, level progress and stars, stored under "user_data".
// Distinct from the player profile Base::UserData of the data manager.
#pragma once

#include <cstdint>
#include <vector>

#include "data/progress/UserCarData.h"
#include "data/progress/UserCharacterData.h"
#include "data/progress/UserJumpModeData.h"
#include "data/progress/UserModeData.h"
#include "data/progress/UserRampSeasonData.h"

namespace Base::Brimwood {

struct UserData {
  std::int32_t coin = 0;
  std::int32_t highestLevel = 0;
  std::int32_t currentLevel = 0;
  std::int32_t currentCar = 0;
  std::int32_t currentCharacter = 0;
  std::int32_t currentRampSeason = 0;
  std::vector<UserCarData> cars;
  std::vector<UserCharacterData> characters;
  std::vector<UserModeData> modes;
  std::vector<UserRampSeasonData> rampSeason;
  UserJumpModeData jumpMode;

  /// The first-launch record: car 0, characters 0-2, mode record 0 and season 0 unlocked.
  static UserData Fresh();
};
STUNTLINE_RECORD(UserData, "UserData", coin, highestLevel, currentLevel, currentCar, currentCharacter,
                 currentRampSeason, cars, characters, modes, rampSeason, jumpMode)

}  // namespace Base::Brimwood
