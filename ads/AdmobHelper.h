// The AdMob integration: initialises the service (one attempt at a time, retried with back-off), loads
// rewarded videos, interstitials and rewarded interstitials walking each format's unit list and shows
// them with the common handlers, runs the banner inside the safe area, and forwards medium rectangles,
// the medium-rectangle interstitial and the app-open ad to its ad objects; paid events go to the revenue
// report.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobAppOpen.h"
#include "ads/AdmobMrec.h"
#include "ads/AdmobMrecInter.h"
#include "ads/AdsBase.h"
#include "ads/BannerPlacement.h"
#include "ads/NetworkInit.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace sdk::ads {
class BannerView;
class MobileAd;
class MobileAds;
}  // namespace sdk::ads

namespace Base::Ads {

class AdmobHelper final : public AdsBase<AdmobHelper> {
 public:
  AdFormat rewardInter{AdType::InterReward, AdFormat::OnEarlyClose::Close, 15};
  bool IsInit = false;
  bool IsInitMrecInter = false;
  /// Ask for a collapsible banner.
  bool useCollapsible = false;
  // Made on this object in Awake when scene assembly left them out.
  engine::Ref<AdmobMrec> mRec;
  engine::Ref<AdmobMrecInter> mrecInter;
  engine::Ref<AdmobAppOpen> appOpen;

  AdmobHelper() : AdsBase(AdMediation::ADMOB) {
    rewardInter.placement = "DefaultRewardedVideo";
    rewardInter.item = "Default";
  }

  void Awake() override;
  /// The banner goes with the integration.
  void OnDestroy() override { BannerDestroy(); }

  /// `onInitDone` runs once the service is initialised; a routine that waits at most 3 seconds for it.
  engine::Routine DOInit(std::function<void()> onInitDone, bool loadOnInitDone, bool disableMediation);

  bool RewardIsReady() const { return Ready(AdType::Reward); }
  bool InterIsReady() const { return Ready(AdType::Inter); }
  bool RewardInterIsReady() const { return Ready(AdType::InterReward); }
  bool MrecInterIsReady() const { return mrecInter && mrecInter->isCanShowAd(); }

  void RewardInit() { InitFormat(reward); }
  void InterInit() { InitFormat(inter); }
  void RewardInterInit() { InitFormat(rewardInter); }
  /// Loads the medium-rectangle interstitial from the platform's mrecInterIds.
  void InitMrecInter();
  void Load(AdFormat& format);

  void ShowRewardedInterstitial(AdCallback callback, const std::string& placement, const std::string& item) {
    StartShow(rewardInter, std::move(callback), placement, item);
  }
  /// The medium-rectangle interstitial, closable after `timeClose` seconds.
  void ShowMrecInterstitial(AdCallback callback, const std::string& placement, const std::string& item,
                            int timeClose);

  void BannerInit();
  void BannerLoad();
  void BannerShow();
  void BannerHide();
  void BannerDestroy();
  /// The banner object, while there is one.
  const std::shared_ptr<sdk::ads::BannerView>& bannerView() const { return bannerView_; }

  /// Places `ad` at `adPosition` moved by `adPositionOffset` inside the safe area; the default size in
  /// units stands in for a dimension the device cannot convert. Throws std::invalid_argument without an ad.
  static void SetAdCustomPosition(sdk::ads::BannerView* ad, BannerPos adPosition, AdOffset adPositionOffset,
                                  float adWidthDefault, float adHeightDefault);

  /// Shows the medium rectangle at `position`, loading it first when it is not ready.
  void MrecShow(BannerPos position, AdOffset offset, const std::string& placement, const std::string& item);
  void MrecHide();
  /// The app-open ad, waited for at most 8.6 seconds; ends when it has closed or failed.
  engine::Routine IEShowAppOpen(AdCallback result, std::string placement, std::string item);

  /// The unit the next load of `type` uses.
  const std::string& CurrentUnit(AdType type) const { return units_.at(type).current; }
  const NetworkInit& initialisation() const { return init_; }

 private:
  friend AdsBase;
  struct Units {
    std::vector<std::string> list;
    std::size_t index = 0;
    std::string current;
    std::shared_ptr<sdk::ads::MobileAd> ad;
  };

  static sdk::ads::MobileAds* Sdk();
  bool Ready(AdType type) const;
  void InitFormat(AdFormat& format);
  /// The next unit of `type`'s list (the test unit when the settings say so), logged under `prefix`.
  const std::string& PickUnit(AdType type, const std::string& prefix);
  void OnLoaded(AdFormat& format);
  void OnAdLoadFailed(AdFormat& format, const std::string& error);
  void OnBannerAdLoaded();
  engine::Routine Show(AdFormat& format, AdCallback callback, std::string placement, std::string item);
  void Present(AdFormat& format);
  std::vector<std::string> PlatformIds(AdType type) const;

  std::map<AdType, Units> units_{
      {AdType::Reward, {}}, {AdType::Inter, {}}, {AdType::InterReward, {}}, {AdType::Banner, {}}};
  NetworkInit init_{[this] { StartService(); }};
  bool disableMediation_ = false;
  bool bannerListTaken_ = false;
  /// The last play shown, over every format.
  std::uint64_t plays_ = 0;
  std::shared_ptr<sdk::ads::BannerView> bannerView_;
  /// Tells the banner of the latest load from those dropped before it.
  std::uint64_t bannerLoad_ = 0;
  void StartService();
};

}  // namespace Base::Ads
