// Coins for a watched rewarded video, offered by the home screen's plus button and the shop.
#pragma once

#include <string>

namespace Base::Brimwood {

/// Offers a rewarded video at `placement`; a completed one pays ADS_REWARD_COIN coins.
void WatchVideoForCoins(const std::string& placement);

}  // namespace Base::Brimwood
