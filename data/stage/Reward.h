// A reward of a mission or an achievement: an amount of one currency.
#pragma once

#include <cstdint>
#include <string>

#include "data/items/CurrencyType.h"
#include "data/stage/RewardData.h"

namespace Base {

struct Reward : RewardData {
  std::string thumbnail;
  /// A CurrencyType value.
  std::int32_t type = static_cast<std::int32_t>(CurrencyType::Soft);
  float value = 1000;
};
STUNTLINE_RECORD_DERIVED(Reward, RewardData, "Reward", thumbnail, type, value)

}  // namespace Base
