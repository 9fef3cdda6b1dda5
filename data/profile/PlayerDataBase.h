// Who the player is: the identity part of the profile.
#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Base {

struct PlayerDataBase {
  std::string id;
  std::string name;
  std::string countryCode;
};
STUNTLINE_RECORD(PlayerDataBase, "PlayerDataBase", id, name, countryCode)

}  // namespace Base
