// The MAX slot: it starts no SDK, reads its unit ids, is never ready and fails every show at once, so
// the ads manager's fallbacks move on to the next network.
#pragma once

#include <string>

#include "ads/AdsBase.h"

namespace Base::Ads {

class MaxHelper final : public AdsBase<MaxHelper> {
 public:
  std::string interId, rewardId, bannerId, appOpenUnitId, mrecUnitId;

  MaxHelper() : AdsBase(AdMediation::MAX) {}

  void Init();
  bool RewardIsReady() const { return false; }
  bool InterIsReady() const { return false; }
  void ShowVideoRewarded(AdCallback callback, const std::string& placement, const std::string& item);
  void ShowInterstitial(AdCallback callback, const std::string& placement, const std::string& item);
  void RewardInit();
  void InterInit();
  void Load(AdFormat& format);

 private:
  engine::Routine Show(AdFormat& format, AdCallback callback, std::string placement, std::string item);
};

}  // namespace Base::Ads
