// The player's record of one car: unlock state, paint, mounted wheel and the wheels bought for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/progress/UserItemBaseData.h"
#include "data/progress/UserWheelData.h"

namespace Base::Brimwood {

struct UserCarData : UserItemBaseData {
  /// "" for the factory paint, else "#RRGGBB".
  std::string carColor;
  /// -1 after a wheel was chosen while the car was locked.
  std::int32_t wheelID = 0;
  /// Wheels are owned per car; a new car holds wheel 0, unlocked.
  std::vector<UserWheelData> wheels = {
      UserWheelData{{.id = 0, .currentUnlockAmount = 0, .isUnlocked = true}}};
};
STUNTLINE_RECORD_DERIVED(UserCarData, UserItemBaseData, "UserCarData", carColor, wheelID, wheels)

}  // namespace Base::Brimwood
