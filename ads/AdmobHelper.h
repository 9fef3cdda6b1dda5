// The AdMob integration: initialises the service (one attempt at a time, retried with back-off), loads
// rewarded videos, interstitials and rewarded interstitials walking each format's unit list, and shows
// them with the common handlers; paid events go to the revenue report.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsBase.h"
#include "ads/NetworkInit.h"
#include "engine/routine/Routine.h"

namespace sdk::ads {
class MobileAd;
class MobileAds;
}  // namespace sdk::ads

namespace Base::Ads {

class AdmobHelper final : public AdsBase<AdmobHelper> {
 public:
  AdFormat rewardInter{AdType::InterReward, AdFormat::OnEarlyClose::Close, 15};
  bool IsInit = false;
  bool IsInitMrecInter = false;

  AdmobHelper() : AdsBase(AdMediation::ADMOB) {
    rewardInter.placement = "DefaultRewardedVideo";
    rewardInter.item = "Default";
  }

  /// `onInitDone` runs once the service is initialised; a routine that waits at most 3 seconds for it.
  engine::Routine DOInit(std::function<void()> onInitDone, bool loadOnInitDone, bool disableMediation);

  bool RewardIsReady() const { return Ready(AdType::Reward); }
  bool InterIsReady() const { return Ready(AdType::Inter); }
  bool RewardInterIsReady() const { return Ready(AdType::InterReward); }
  /// The medium-rectangle interstitial object is not built here, so it is never ready.
  bool MrecInterIsReady() const { return false; }

  void RewardInit() { InitFormat(reward); }
  void InterInit() { InitFormat(inter); }
  void RewardInterInit() { InitFormat(rewardInter); }
  void Load(AdFormat& format);

  void ShowVideoRewarded(AdCallback callback, const std::string& placement, const std::string& item);
  void ShowInterstitial(AdCallback callback, const std::string& placement, const std::string& item);
  void ShowRewardedInterstitial(AdCallback callback, const std::string& placement, const std::string& item);

  /// The unit the next load of `type` uses.
  const std::string& CurrentUnit(AdType type) const { return units_.at(type).current; }
  const NetworkInit& initialisation() const { return init_; }

 private:
  struct Units {
    std::vector<std::string> list;
    std::size_t index = 0;
    std::string current;
    std::shared_ptr<sdk::ads::MobileAd> ad;
  };

  static sdk::ads::MobileAds* Sdk();
  bool Ready(AdType type) const;
  void InitFormat(AdFormat& format);
  void OnLoaded(AdFormat& format);
  void OnAdLoadFailed(AdFormat& format, const std::string& error);
  engine::Routine Show(AdFormat& format, AdCallback callback, std::string placement, std::string item);
  void Present(AdFormat& format);
  std::vector<std::string> PlatformIds(AdType type) const;

  std::map<AdType, Units> units_{{AdType::Reward, {}}, {AdType::Inter, {}}, {AdType::InterReward, {}}};
  NetworkInit init_{[this] { StartService(); }};
  bool disableMediation_ = false;
  /// The last play shown, over every format.
  std::uint64_t plays_ = 0;
  void StartService();
};

}  // namespace Base::Ads
