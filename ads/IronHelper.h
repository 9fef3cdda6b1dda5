// The ironSource integration: starts the SDK (bounded retries), loads and shows rewarded videos and
// interstitials, runs the banner when the settings give it to ironSource, logs the network's open and
// ready events and passes impression revenue on.
#pragma once

#include <string>

#include "ads/AdsBase.h"
#include "ads/BannerPos.h"
#include "ads/NetworkInit.h"
#include "engine/routine/Routine.h"

namespace sdk::ads {
class IronSource;
struct IronSourceError;
}  // namespace sdk::ads

namespace Base::Ads {

class IronHelper final : public AdsBase<IronHelper> {
 public:
  std::string appKey = "UnSupport";
  /// The banner's event handlers are registered.
  bool BannerIsInit = false;
  /// The one automatic banner reload of the run has been used.
  bool tryLoadBanner = false;

  IronHelper() : AdsBase(AdMediation::IRON) {}

  void Init(bool isDebug);
  void OnDestroy() override;
  bool RewardIsReady() const;
  bool InterIsReady() const;

  void RewardInit();
  void InterInit();
  void RewardLoad() { Load(reward); }
  void InterLoad() { Load(inter); }
  void Load(AdFormat& format);

  void BannerInit();
  void BannerLoad();
  void BannerShow();
  void BannerHide();
  void BannerDestroy();
  /// Moves the banner: it is destroyed and made again at `position` 1.5 seconds later.
  void BannerPosition(BannerPos position);

  const NetworkInit& initialisation() const { return init_; }

 private:
  friend AdsBase;
  static sdk::ads::IronSource* Sdk();
  void RegisterListener(AdFormat& format);
  void OnReady(AdFormat& format);
  void LogNetworkEvent(AdType type, const std::string& event);
  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed(const sdk::ads::IronSourceError& error);
  engine::Routine Show(AdFormat& format, AdCallback callback, std::string placement, std::string item);

  NetworkInit init_{[this] { StartSdk(); }};
  /// The SDK's impression-data listener is this integration's.
  bool impressionsHeard_ = false;
  void StartSdk();
};

}  // namespace Base::Ads
