// The analytics record of coins spent in the garage and the customisation panel.
#pragma once

#include <cstdint>
#include <string>

namespace Base::Brimwood {

/// Logs the standard spend event in coins with the place of the spend ("unlock_car", ...).
void LogCoinSpend(std::int32_t price, const std::string& position);

}  // namespace Base::Brimwood
