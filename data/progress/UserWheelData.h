// The player's unlock record of one wheel.
#pragma once

#include "data/progress/UserItemBaseData.h"

namespace Base::Brimwood {

struct UserWheelData : UserItemBaseData {};
STUNTLINE_RECORD_DERIVED(UserWheelData, UserItemBaseData, "UserWheelData")

}  // namespace Base::Brimwood
