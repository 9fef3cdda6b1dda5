// The player's unlock record of one mode.
#pragma once

#include "data/progress/UserItemBaseData.h"

namespace Base::Brimwood {

struct UserModeData : UserItemBaseData {};
STUNTLINE_RECORD_DERIVED(UserModeData, UserItemBaseData, "UserModeData")

}  // namespace Base::Brimwood
