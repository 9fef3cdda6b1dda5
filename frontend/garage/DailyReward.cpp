#include "frontend/garage/DailyReward.h"

#include <chrono>
#include <string>

#include "engine/app/Clock.h"
#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"
#include "frontend/ResultRewards.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood::DailyReward {
namespace {

/// Days since 1970-01-01 of the local date now.
int Today() {
  return static_cast<int>(
      std::chrono::floor<std::chrono::days>(engine::Clock::LocalNow()).time_since_epoch().count());
}

const std::string& Key() {
  static const std::string key(kLastClaimDayKey);
  return key;
}

}  // namespace

bool IsClaimable() {
  // A day after today (the clock was set back) is not paid again until that day has passed.
  return !engine::Prefs::HasKey(Key()) || engine::Prefs::GetInt(Key()) < Today();
}

bool Claim() {
  if (!IsClaimable()) return false;
  engine::Prefs::SetInt(Key(), Today());
  if (!engine::Prefs::Save())
    engine::Debug::LogError("DailyReward: the day of the reward could not be saved");
  PayCoins(kCoins);
  LogEarnCoins(kCoins, FirebaseEvent::CURRENCY_POSITION_DAILY_VALUE);
  return true;
}

}  // namespace Base::Brimwood::DailyReward
