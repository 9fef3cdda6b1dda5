/*
 * Sends one spend event holding the currency name, the price and the position. It takes no coins:
 * callers pass the price as a positive number and change the balance themselves.
 */
#include "frontend/garage/CoinSpend.h"

#include "sdk/analytics/Predefined.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"

namespace Base::Brimwood {

void LogCoinSpend(std::int32_t price, const std::string& position) {
  using sdk::analytics::Predefined;
  FirebaseManager::LogEvent(Predefined::kEventSpendVirtualCurrency,
                            {{Predefined::kParameterVirtualCurrencyName, FirebaseEvent::COINS_CURRENCY_VALUE},
                             {Predefined::kParameterValue, price},
                             {FirebaseEvent::CURRENCY_POSITION_PARAM, position}});
}

}  // namespace Base::Brimwood
