// A mission of a stage level: its target and what it pays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/stage/Reward.h"

namespace Base {

struct Mission {
  std::string name;
  std::string id;
  std::string thumbnail;
  std::int32_t index = 0;
  std::int32_t target = 1;
  /// 1000 coins and 100 level points when new.
  std::vector<Reward> rewards{Reward{}, Reward{{}, {}, static_cast<std::int32_t>(CurrencyType::Level), 100}};
};
STUNTLINE_RECORD(Mission, "Mission", name, id, thumbnail, index, target, rewards)

}  // namespace Base
