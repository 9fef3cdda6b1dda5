// The player's unlock record of one character.
#pragma once

#include "data/progress/UserItemBaseData.h"

namespace Base::Brimwood {

struct UserCharacterData : UserItemBaseData {};
STUNTLINE_RECORD_DERIVED(UserCharacterData, UserItemBaseData, "UserCharacterData")

}  // namespace Base::Brimwood
