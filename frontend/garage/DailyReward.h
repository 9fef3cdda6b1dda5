// The daily reward: a fixed coin amount, paid once per local calendar day. The day last paid is kept in
// the preferences store.
#pragma once

#include <cstdint>
#include <string_view>

namespace Base::Brimwood::DailyReward {

inline constexpr std::int32_t kCoins = 2000;
inline constexpr std::string_view kLastClaimDayKey = "DailyRewardDay";

/// True when today's reward (local date of the installed clock) is still to be paid.
bool IsClaimable();
/// Pays today's reward and remembers the day; false, paying nothing, when it was paid already today.
bool Claim();

}  // namespace Base::Brimwood::DailyReward
