/*
 * Pays coins from the video's callback on ShowSuccess alone; the callback captures nothing, so
 * payment does not depend on the screen that asked.
 */
#include "frontend/garage/CoinsForVideo.h"

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "frontend/ResultRewards.h"

namespace Base::Brimwood {

void WatchVideoForCoins(const std::string& placement) {
  Ads::AdsManager::ShowVideoReward(
      [](Ads::AdEvent event, Ads::AdType) {
        if (event != Ads::AdEvent::ShowSuccess) return;
        PayCoins(Constant::ADS_REWARD_COIN);
      },
      placement, "default");
}

}  // namespace Base::Brimwood
