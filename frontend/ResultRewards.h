// Coins a result screen pays and how it reports them: the player's coins (saved), the standard earn event
// with the place the coins came from, and the bonus screens' button clicks.
#pragma once

#include <cstdint>
#include <string>

namespace Base::Brimwood {

/// Adds `coins` to the player's coins; nothing without a progress store.
void PayCoins(std::int32_t coins);
/// The earn-virtual-currency event: currency "coins", `value`, "possition_currency" = `position`.
void LogEarnCoins(std::int32_t value, const std::string& position);
/// "screen_bonus_click" with "button" = `button`.
void LogBonusClick(const std::string& button);

}  // namespace Base::Brimwood
