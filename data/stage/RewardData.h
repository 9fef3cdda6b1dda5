// The claimable part of a reward: its name and whether it was claimed.
#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Base {

struct RewardData {
  std::string name;
  bool isClaimed = false;

  /// `name` lower-cased with every blank turned into "_".
  std::string id() const;
};
STUNTLINE_RECORD(RewardData, "RewardData", name, isClaimed)

}  // namespace Base
