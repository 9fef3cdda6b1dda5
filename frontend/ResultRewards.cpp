/*
 * Pays coins and reports them in separate calls: paying logs nothing and logging pays nothing, so
 * a screen that does both must call both with the same amount.
 */
#include "frontend/ResultRewards.h"

#include "data/progress/UserDataManager.h"
#include "sdk/analytics/Predefined.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"

namespace Base::Brimwood {

void PayCoins(std::int32_t coins) {
  if (UserDataManager* progress = UserDataManager::Instance()) progress->UpdateUserCoin(coins);
}

void LogEarnCoins(std::int32_t value, const std::string& position) {
  using sdk::analytics::Predefined;
  // Every earning logged here shares one event and one currency name, so the position is what
  // tells their sources apart.
  FirebaseManager::LogEvent(Predefined::kEventEarnVirtualCurrency,
                            {{Predefined::kParameterVirtualCurrencyName, FirebaseEvent::COINS_CURRENCY_VALUE},
                             {Predefined::kParameterValue, static_cast<std::int64_t>(value)},
                             {FirebaseEvent::CURRENCY_POSITION_PARAM, position}});
}

void LogBonusClick(const std::string& button) {
  FirebaseManager::LogEvent(FirebaseEvent::SCREEN_BONUS_CLICK_EVENT, {{FirebaseEvent::BUTTON_PARAM, button}});
}

}  // namespace Base::Brimwood
