// The one entry point through which the game asks for ads: initialises the networks in order, paces
// interstitials, routes every interstitial and rewarded request through its mediation's table, runs the
// banner and the medium rectangle on the network the settings choose, shows an app-open ad when the
// player comes back, keeps the ad counters, raises notices and reports every status and paid impression
// to analytics and attribution.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ads/AdEventReporter.h"
#include "ads/AdNames.h"
#include "ads/AdPause.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsSettings.h"
#include "ads/BannerPlacement.h"
#include "ads/BannerPos.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "data/config/GameConfig.h"
#include "data/profile/UserData.h"
#include "engine/app/Time.h"
#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/MobileAd.h"

namespace Base::Ads {

class NetworksRouteWorld;

class AdsManager final : public engine::Behaviour {
 public:
  using Params = AdEventReporter::Values;
  /// A network's paid-impression record, or none.
  using ImpressionRecord = std::variant<std::monostate, sdk::ads::ImpressionData, sdk::ads::AdValue>;

  // Taken from the same object in Awake when scene assembly left them empty.
  engine::Ref<IronHelper> iron;
  engine::Ref<MaxHelper> max;
  engine::Ref<AdmobHelper> admob;
  bool isDebug = false;

  static inline engine::Ref<AdsManager> instance;
  static inline DevicePlatform platform = DevicePlatform::Android;
  static inline bool IsInit = false;
  static inline bool interToReward = false;
  static inline bool rewardToInter = false;
  static inline bool TestForceBackup = false;
  static inline std::int32_t TotalInterSuccess = 0;
  static inline std::int32_t TotalRewardSuccess = 0;
  static inline std::int32_t TotalSuccess = 0;
  /// Unscaled engine ticks (monotonic) of the last completed or closed full-screen ad.
  static inline std::int64_t lastTimeShowAd = -600 * engine::TimeState::kTicksPerSecond;
  static inline bool isTimeToShowAds = true;
  static inline bool isTimeToShowAdOpen = true;
  /// The game wants the banner visible; the networks consult it when a banner finishes loading.
  static inline bool IsShowBannerRequest = true;
  /// The game wants the medium rectangle visible.
  static inline bool IsShowBannerRectangleRequest = false;
  static inline AdEvent LastAdEvent = AdEvent::None;
  static inline AdType LastAdType = AdType::Inter;
  static inline AdMediation LastMediation = AdMediation::NONE;
  static inline engine::Event<AdType, AdEvent, const std::string&, const std::string&> OnStateChanged;
  static inline std::shared_ptr<AdEventReporter> reporter;

  // The last impression reported.
  static inline std::string ad_network, ad_unit_name, ad_format, country;
  static inline double revenue = 0, lifetime_revenue = 0;
  static inline std::string currency = "USD";
  static inline sdk::attribution::MediationNetwork networkType =
      sdk::attribution::MediationNetwork::IronSource;

  static constexpr std::string_view TestForceBackupName = "TestForceBackup";
  static constexpr std::string_view AdUseTestIdName = "AdUseTest";
  static constexpr std::string_view AdUseBackupName = "AdUseBackup";
  static constexpr std::string_view AdUseBackupBannerInterName = "AdUseBackupBannerInter";
  static constexpr std::string_view AdUseBackupRewardInterName = "AdUseBackupRewardInter";
  static constexpr std::string_view IsRemoveAdsName = "IsRemoveAds";
  static constexpr std::string_view TestInterstitialName = "TestInterstitial";
  static constexpr std::string_view TestVideoRewardName = "TestVideoReward";
  static constexpr std::string_view TestMrecDefaultName = "TestMrecDefault";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// On a return to the game after initialisation, an app-open ad if pacing allows.
  void OnApplicationPause(bool paused) override;

  static void ShowInterstitial(AdCallback onSuccess, std::string placement, std::string item,
                               bool forceToShow = false);
  static void ShowVideoReward(AdCallback onSuccess, std::string placement, std::string item);
  /// Initialises the networks once; later calls end at once.
  static engine::Routine DOInit(bool initBanner);

  /// Makes sure a manager exists, from the template "AdsManager"; throws std::logic_error when none can be.
  static void CheckInstance();

  // The formats that stay on screen, on the network of useBanner / useMRec. Without a manager each only
  // tries to make one.
  static void InitBanner();
  /// Nothing while ads are off for the player.
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static void ShowMrec(BannerPos position, AdOffset offsetPosition, bool hideSmallBanner);
  static void HideMrec(bool showSmallBanner);
  /// Tells the interface the banner's share of the screen (BannerArea) and drops the banner when ads are
  /// off; the root rectangle's height is waited for at most a few seconds.
  static engine::Routine UpdateBannerArea();
  /// The app-open pacing: the open-ad gap since the last ad, no other full-screen ad on screen.
  static bool IsTimeToShowAdOpen();
  /// The app-open ad (its loading notice and banner hidden meanwhile), then the interstitial backup.
  static engine::Routine IEShowAdOpen();
  /// The longer screen side over the shorter.
  static float ScreenRatio();

  static bool IsTimeToShowAds();
  static bool IsNotShowAds();
  /// A full-screen ad is on screen now (between its Show and its close or failure).
  static bool FullScreenAdOpen() { return !openAds_.empty(); }
  static bool RewardIsReady();
  static bool InterIsReady();
  static AdsSettings& SettingsAds();
  static const std::vector<AdMediation>& AdsNetwork();
  static AdMediation DefaultMediation();
  static Base::GameConfig& GameConfig();
  static Base::UserData& UserData();
  static std::int32_t SoftCurrencyByReward();

  /// Queued to the main thread; applied there in call order.
  static void SetStatus(AdType type, AdEvent event, std::string placement, std::string item,
                        AdMediation mediation, std::string adUnitId);
  /// Queued to the main thread: `holder` takes or gives back its hold on the game pause. Nothing is
  /// taken once the manager is gone.
  static void PauseApp(bool pause, AdPause::Holder holder);
  static void ShowNotice(AdEvent event);
  static void TriggerEvent(std::string_view name, bool isOn);
  static void TestInterstitial();
  static void TestVideoReward();

  static bool IsDebug() { return instance && instance->isDebug; }
  static void Log(const std::string& text);
  static void LogWarning(const std::string& text);
  static void LogError(const std::string& text);
  static void LogException(const std::exception& e);

  static Params ParamsBase(AdType adType, const std::string& placementName, const std::string& itemName,
                           AdMediation mediation, const std::string& adUnitId);
  static void LogEvent(AdType adType, const std::string& eventName, std::optional<Params> eventParams = {});
  static void LogEvent(AdType adType, AdEvent adEvent, Params eventParams);
  static void LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName,
                           const std::string& itemName);
  static void LogImpressionData(AdMediation mediation, const ImpressionRecord& data,
                                const std::string& adUnitId);
  static std::string InternetStatus();

  /// Forgets the run's class-wide state, as a new process would start.
  static void ResetForNewRun();

  /// Starts AdMob's format `init` through the service's initialisation, which calls it when done.
  static void StartAdmobFormat(void (AdmobHelper::*init)());

 private:
  friend class NetworksRouteWorld;
  struct Request;
  static void Route(AdType requested, const Request& request);
  /// CheckInstance for the operations that must not throw: the failure is logged.
  static bool HasInstance();
  /// A full-screen ad other than `except` is on screen.
  static bool FullScreenAdOpenOtherThan(AdType except);
  static void ApplyStatus(AdType type, AdEvent event, const std::string& placement, const std::string& item,
                          AdMediation mediation, const std::string& adUnitId);
  static bool Listed(AdMediation network);
  static AdEventReporter& Reporter();

  static inline std::set<std::pair<AdMediation, AdType>> openAds_;
  static inline AdPause pause_;
  static inline std::shared_ptr<Base::GameConfig> fallbackConfig_;
  static inline std::shared_ptr<Base::UserData> fallbackProfile_;
  engine::ScopedConnection vip_, removedAds_, debug_, entitlement_;
};

}  // namespace Base::Ads
