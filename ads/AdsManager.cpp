/*
 * Takes the game's requests for interstitial and rewarded ads, picks a network to serve them and
 * keeps account of what each ad did. A request starts initialisation, and an interstitial must
 * also pass the entitlement, pacing and ratio checks. Route then pairs the requested type with the
 * default network and lets Serve work through that route against NetworksRouteWorld. Status
 * reports come back through SetStatus, which queues ApplyStatus, where counters, open ads, notices
 * and analytics are updated in that order. The counters, pacing clock and pause are shared
 * statics, while the network helpers belong to the one instance that Awake claims.
 */
#include "ads/AdsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "ads/AdNotice.h"
#include "ads/AdRoute.h"
#include "ads/AdvertyHelper.h"
#include "ads/FirebaseAdEventReporter.h"
#include "ads/IAPHandler.h"
#include "core/MainThreadDispatcher.h"
#include "core/SingleInstance.h"
#include "core/StringExtend.h"
#include "data/profile/DataManager.h"
#include "debug/DebugMode.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "sdk/Services.h"

namespace Base::Ads {

// One show request, bundled so that Route can lend its members to NetworksRouteWorld. It lives
// only until Route returns.
struct AdsManager::Request {
  // May be empty, so it is tested before a call. It also receives refusals such as
  // ShowNotAvailable, so the receiver must look at the event rather than take a call as success.
  AdCallback onSuccess;
  // Both show methods turn an empty placement or item into "default" before they fill in a
  // request.
  std::string placement;
  std::string item;
};

namespace {

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values, and plain char may be signed, so each byte goes
  // through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// The full-screen types: which run counter a ShowSuccess of each raises and whether its Close shows the
/// closing notice. No other type counts or thanks.
struct FullScreenType {
  AdType type;
  // Chooses between the rewarded and the interstitial counters, both for this run and in the
  // profile.
  bool rewarded;
  bool thanksOnClose;
};
// InterOpen is the one row that counts as an interstitial but closes without a notice.
constexpr FullScreenType kFullScreenTypes[] = {
    {AdType::Inter, false, true},     {AdType::AppOpen, false, true}, {AdType::InterOpen, false, false},
    {AdType::MrecInter, false, true}, {AdType::Reward, true, true},   {AdType::InterReward, true, true},
};

// The result points into the constant table, so it stays valid for the whole program. Null means
// the type has no row, as with Banner, and ApplyStatus uses that as its test for "not full
// screen".
const FullScreenType* FullScreen(AdType type) {
  for (const FullScreenType& row : kFullScreenTypes)
    if (row.type == type) return &row;
  return nullptr;
}

// Six decimals are just enough to show a single micro: 1234 micros, or 0.001234, keeps its last
// digit. The buffer size passed to snprintf cuts an overlong number instead of overrunning.
std::string Revenue(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

}  // namespace

/// The routing tables read over the manager's networks, for one request.
class NetworksRouteWorld final : public AdRouteWorld {
 public:
  // Holds raw pointers and references only, so it must not outlive the manager or the strings and
  // callback it is given. Route keeps it on the stack beside the request.
  NetworksRouteWorld(AdsManager& manager, const AdCallback& onSuccess, const std::string& placement,
                     const std::string& item)
      : iron_(manager.iron.get()),
        max_(manager.max.get()),
        admob_(manager.admob.get()),
        onSuccess_(onSuccess),
        placement_(placement),
        item_(item) {}

  bool Listed(AdMediation network) const override { return AdsManager::Listed(network); }

  // A missing helper reads as "not ready", so a route can ask about any source without knowing
  // which integrations are present.
  bool Ready(AdSource source) const override {
    switch (source) {
      case AdSource::IronInter:
        return iron_ && iron_->InterIsReady();
      case AdSource::IronReward:
        return iron_ && iron_->RewardIsReady();
      case AdSource::MaxInter:
        return max_ && max_->InterIsReady();
      case AdSource::MaxReward:
        return max_ && max_->RewardIsReady();
      case AdSource::AdmobInter:
        return admob_ && admob_->InterIsReady();
      case AdSource::AdmobReward:
        return admob_ && admob_->RewardIsReady();
      case AdSource::AdmobRewardInter:
        return admob_ && admob_->RewardInterIsReady();
      case AdSource::AdmobMrecInter:
        return admob_ && admob_->MrecInterIsReady();
    }
    // The switch has no default, which lets the compiler warn when a new AdSource is not handled.
    // This line answers for values outside the enumerators.
    return false;
  }

  // Only the three plain interstitial sources carry a last status here. The rewarded and special
  // AdMob formats answer None, which a route can't tell from "nothing has happened yet".
  AdEvent Status(AdSource source) const override {
    switch (source) {
      case AdSource::IronInter:
        return iron_ ? iron_->StatusInter() : AdEvent::None;
      case AdSource::MaxInter:
        return max_ ? max_->StatusInter() : AdEvent::None;
      case AdSource::AdmobInter:
        return admob_ ? admob_->StatusInter() : AdEvent::None;
      default:
        return AdEvent::None;
    }
  }

  // Tells whether an AdMob format has already been set up. Sources of other networks answer true,
  // because Start has nothing to do for them and a false would ask for a start that never comes.
  bool Started(AdSource format) const override {
    if (admob_ == nullptr) return true;  // nothing to start
    switch (format) {
      case AdSource::AdmobInter:
        return admob_->inter.isInit;
      case AdSource::AdmobReward:
        return admob_->reward.isInit;
      case AdSource::AdmobRewardInter:
        return admob_->rewardInter.isInit;
      case AdSource::AdmobMrecInter:
        return admob_->IsInitMrecInter;
      default:
        return true;
    }
  }

  void Warn(std::string_view line) override { AdsManager::LogWarning(std::string(line)); }

  void LogEvent(const std::string& name, AdMediation network) override {
    AdsManager::LogEvent(AdType::Inter, name,
                         AdsManager::ParamsBase(AdType::Inter, placement_, item_, network, "none"));
  }

  // The callback's type folds the sources into two groups: a rewarded interstitial is reported as
  // Reward, a medium-rectangle interstitial as Inter. The callback is called from here only when
  // the helper is missing; otherwise it has been handed to the helper along with the request.
  void Show(AdSource source) override {
    const AdType type = source == AdSource::IronReward || source == AdSource::MaxReward ||
                                source == AdSource::AdmobReward || source == AdSource::AdmobRewardInter
                            ? AdType::Reward
                            : AdType::Inter;
    if (!Present(source) && onSuccess_) onSuccess_(AdEvent::ShowNotAvailable, type);
  }

  // Runs through a coroutine, so the format may still be unready when this returns. A route should
  // not expect to show it in the same pass.
  void Start(AdSource format) override {
    switch (format) {
      case AdSource::AdmobInter:
        return AdsManager::StartAdmobFormat(&AdmobHelper::InterInit);
      case AdSource::AdmobReward:
        return AdsManager::StartAdmobFormat(&AdmobHelper::RewardInit);
      case AdSource::AdmobRewardInter:
        return AdsManager::StartAdmobFormat(&AdmobHelper::RewardInterInit);
      case AdSource::AdmobMrecInter:
        return AdsManager::StartAdmobFormat(&AdmobHelper::InitMrecInter);
      default:
        return;
    }
  }

 private:
  /// Hands the request to the network that shows `source`; false when that integration is missing.
  bool Present(AdSource source) {
    switch (source) {
      case AdSource::IronInter:
        if (iron_) iron_->ShowInterstitial(onSuccess_, placement_, item_);
        return iron_ != nullptr;
      case AdSource::IronReward:
        if (iron_) iron_->ShowVideoRewarded(onSuccess_, placement_, item_);
        return iron_ != nullptr;
      case AdSource::MaxInter:
        if (max_) max_->ShowInterstitial(onSuccess_, placement_, item_);
        return max_ != nullptr;
      case AdSource::MaxReward:
        if (max_) max_->ShowVideoRewarded(onSuccess_, placement_, item_);
        return max_ != nullptr;
      case AdSource::AdmobInter:
        if (admob_) admob_->ShowInterstitial(onSuccess_, placement_, item_);
        return admob_ != nullptr;
      case AdSource::AdmobReward:
        if (admob_) admob_->ShowVideoRewarded(onSuccess_, placement_, item_);
        return admob_ != nullptr;
      case AdSource::AdmobRewardInter:
        if (admob_) admob_->ShowRewardedInterstitial(onSuccess_, placement_, item_);
        return admob_ != nullptr;
      case AdSource::AdmobMrecInter:
        if (admob_) admob_->ShowMrecInterstitial(onSuccess_, placement_, item_, kMrecInterCloseSeconds);
        return admob_ != nullptr;
    }
    return false;
  }

  /// The medium-rectangle interstitial may be closed after this many seconds.
  static constexpr int kMrecInterCloseSeconds = 10;

  // Null when the manager has no such component, so each use tests the pointer first.
  IronHelper* iron_;
  MaxHelper* max_;
  AdmobHelper* admob_;
  const AdCallback& onSuccess_;
  const std::string& placement_;
  const std::string& item_;
};

// Claims the single instance, then fills the helper slots. An exception is logged and not passed
// on, which leaves the manager with whatever was set up before it.
void AdsManager::Awake() {
  try {
    if (instance && instance.get() != this)
      LogWarning("[AdsManager] Destroy " + instance->gameObject().name());
    // A manager that loses the claim stops here, before it can touch the shared entitlement or
    // look up helpers of its own.
    if (!ClaimInstance(instance, *this, InstanceRule::FirstWinsAndPersists)) return;
    entitlement_ = IAPHandler::DeriveOnLoad();  // remove-ads follows the kept receipts at every load
    // Only empty slots are looked up, so a helper assigned beforehand is kept. A slot that stays
    // null is allowed and means that network is absent.
    if (!iron) iron = GetComponent<IronHelper>();
    if (!max) max = GetComponent<MaxHelper>();
    if (!admob) admob = GetComponent<AdmobHelper>();
    // The in-game ad service's hook lives beside the networks, as its initialisation is one of theirs.
    if (!GetComponent<AdvertyHelper>()) gameObject().AddComponent<AdvertyHelper>();
  } catch (const std::exception& e) {
    LogError(std::string("[AdsManager] Exception: ") + e.what());
  }
}

// VIP and remove-ads are the two flags IsNotShowAds reads, so a change in either refreshes the
// banner area. The lambdas capture this, so the subscriptions held in vip_, removedAds_ and debug_
// must not outlive the manager.
void AdsManager::Start() {
  vip_ = UserDataBase::OnVIPChanged.Add([this](bool) {
    engine::Debug::Log("UserData_OnVIPChanged");
    StartCoroutine(UpdateBannerArea());
  });
  removedAds_ = UserDataBase::OnRemovedAdsChanged.Add([this](bool) {
    engine::Debug::Log("OnRemovedAdsChanged");
    StartCoroutine(UpdateBannerArea());
  });
  debug_ = DebugMode::OnChanged.Add([this](bool on) { isDebug = on; });
  // Read once after subscribing, so that a debug mode switched on before this point is picked up
  // too.
  isDebug = DebugMode::IsOn();
}

void AdsManager::OnDestroy() {
  // A manager that never won the claim must not clear the open ads and pause that the live one is
  // using.
  if (instance.get() != this) return;
  // The ads on screen go with the manager: the game gets its own pause back and pacing is not held.
  openAds_.clear();
  pause_.Release();
}

// Statics outlive any one manager, so a new run has to put them back by hand. The fallback config
// and profile are dropped as well, and the next access builds new ones.
void AdsManager::ResetForNewRun() {
  IsInit = interToReward = rewardToInter = TestForceBackup = false;
  AdvertyHelper::IsInit = false;
  TotalInterSuccess = TotalRewardSuccess = TotalSuccess = 0;
  // Starting ten minutes in the past lets the first pacing check pass for any threshold up to 600
  // seconds.
  lastTimeShowAd = engine::Time::unscaledTicks() - 600 * engine::TimeState::kTicksPerSecond;
  isTimeToShowAds = isTimeToShowAdOpen = IsShowBannerRequest = true;
  IsShowBannerRectangleRequest = false;
  LastAdEvent = AdEvent::None;
  LastAdType = AdType::Inter;
  LastMediation = AdMediation::NONE;
  openAds_.clear();
  pause_ = AdPause{};
  fallbackConfig_.reset();
  fallbackProfile_.reset();
  currency = "USD";
}

AdsSettings& AdsManager::SettingsAds() {
  return AdsSettings::Required();
}

const std::vector<AdMediation>& AdsManager::AdsNetwork() {
  return SettingsAds().adsNetWork;
}

// The order of the settings list matters: its first network is the default, which selects the
// route and decides whether AdMob runs as the main network or as a backup. An empty list gives
// NONE.
AdMediation AdsManager::DefaultMediation() {
  const auto& networks = AdsNetwork();
  return networks.empty() ? AdMediation::NONE : networks.front();
}

bool AdsManager::Listed(AdMediation network) {
  const auto& networks = AdsNetwork();
  return std::find(networks.begin(), networks.end(), network) != networks.end();
}

Base::GameConfig& AdsManager::GameConfig() {
  if (DataManager::GameConfig) return *DataManager::GameConfig;
  if (!fallbackConfig_) {
    fallbackConfig_ = std::make_shared<Base::GameConfig>();
    // With these defaults an interstitial waits 15 seconds, and the step of 0 makes the number of
    // ads seen irrelevant.
    fallbackConfig_->timePlayToShowAd(15);
    fallbackConfig_->timePlayToShowAdReduce(0);
    fallbackConfig_->timeToWaitOpenAd(5);
    fallbackConfig_->timePlayToShowOpenAd(15);
  }
  return *fallbackConfig_;
}

// Works like GameConfig: counts raised on the fallback profile stay there and are not merged into
// a profile loaded later.
Base::UserData& AdsManager::UserData() {
  if (DataManager::UserData) return *DataManager::UserData;
  if (!fallbackProfile_) fallbackProfile_ = std::make_shared<Base::UserData>();
  return *fallbackProfile_;
}

// Either entitlement is enough. ShowInterstitial refuses on it even when forced, while
// ShowVideoReward does not ask, so players without ads can still request rewarded ones.
bool AdsManager::IsNotShowAds() {
  const Base::UserData& profile = UserData();
  return profile.isVIP() || profile.isRemovedAds();
}

// The wait is the base time plus a step for each ad in the profile's total, counted up to two. The
// step is added, so a negative one shortens the wait: base 15, step -5 and a total of seven give
// 15 - 5 * 2 = 5 seconds.
bool AdsManager::IsTimeToShowAds() {
  Base::GameConfig& config = GameConfig();
  const std::int64_t watched = std::min<std::int64_t>(UserData().adTotal(), 2);
  const double threshold =
      config.timePlayToShowAd() + config.timePlayToShowAdReduce() * static_cast<double>(watched);
  // Integer division drops the fraction, so 14.9 seconds count as 14 and do not reach a threshold
  // of 15.
  const std::int64_t elapsed =
      (engine::Time::unscaledTicks() - lastTimeShowAd) / engine::TimeState::kTicksPerSecond;
  // An ad still open blocks the next one however long ago the clock was set. The field only keeps
  // the latest answer, so code that reads it directly gets the result of the last call.
  isTimeToShowAds = !IsNotShowAds() && !FullScreenAdOpen() && static_cast<double>(elapsed) >= threshold;
  Log("[AdsManager] IsTimeToShowAds " + std::to_string(elapsed) + "/" + std::to_string(threshold) + " " +
      Name(LastAdType) + " " + Name(LastAdEvent) + " open " + (FullScreenAdOpen() ? "True" : "False"));
  return isTimeToShowAds;
}

// Asks IRON first and AdMob's rewarded format second. AdMob's rewarded interstitial is not asked,
// so false does not rule out that a route finds something to show.
bool AdsManager::RewardIsReady() {
  if (!instance) return false;
  if (instance->iron && instance->iron->RewardIsReady()) return true;
  return instance->admob && instance->admob->RewardIsReady();
}

// Answers for IRON alone; AdMob's interstitial may be ready while this is false.
bool AdsManager::InterIsReady() {
  return instance && instance->iron && instance->iron->InterIsReady();
}

// The reward grows with the ads in the profile's total and stays between one and five times the
// base. With base 100 and scale 0.25, a total of 3 gives (0.75 + 1) * 100 = 175, and a total of 20
// gives 600, which is held at 500.
std::int32_t AdsManager::SoftCurrencyByReward() {
  const double base = GameConfig().rewardByAd();
  const double n = static_cast<double>(UserData().adTotal());
  const double value = std::floor((n * GameConfig().rewardLevelScale() + 1) * base);
  // std::clamp needs its lower bound not to exceed the upper one, so rewardByAd must not be
  // negative.
  return static_cast<std::int32_t>(std::clamp(value, base, 5 * base));
}

// The instance is assigned by the new object's own Awake, not by the result of Instantiate. The
// second test therefore tells whether Awake ran and won the claim, and callers may use instance
// freely once this returns.
void AdsManager::CheckInstance() {
  if (!instance) engine::Instantiate("AdsManager");
  if (!instance) throw std::logic_error("[AdsManager] AdsManager object is missing from the scene");
}

bool AdsManager::HasInstance() {
  if (instance) return true;
  try {
    CheckInstance();
  } catch (const std::exception& e) {
    LogException(e);
  }
  return false;
}

// Brings the networks up one after another in the order of the settings list, with a short pause
// after each. It is a coroutine, so the work spreads over several frames and callers must not
// expect the networks to be ready when they start it.
engine::Routine AdsManager::DOInit(bool initBanner) {
  CheckInstance();
  // Both show methods start this on each request; once initialisation has finished, it ends here.
  if (IsInit) co_return;
  AdsManager& self = *instance;
  for (AdMediation network : AdsNetwork()) {
    Log("[AdsManager] Init " + Name(network));
    switch (network) {
      case AdMediation::MAX:
        if (self.max) self.max->Init();
        co_await engine::WaitForSecondsRealtime{0.25f};
        break;
      case AdMediation::IRON:
        if (self.iron) self.iron->Init(IsDebug());
        co_await engine::WaitForSecondsRealtime{0.25f};
        break;
      case AdMediation::ADMOB:
        if (self.admob) {
          // AdMob gets the auto-load flag only when it leads the list or TestForceBackup is on. As
          // a mere backup it receives false and true, the same pair StartAdmobFormat passes, and
          // its formats are started one by one when they are needed.
          const bool main = DefaultMediation() == AdMediation::ADMOB;
          co_await self.admob->DOInit(
              [main] {
                Log(main ? "AdmobHelper Init DONE --> AUTO LOAD"
                         : "AdmobHelper Init DONE but DON NOT AUTO LOAD");
              },
              main || TestForceBackup, !main);
        }
        co_await engine::WaitForSecondsRealtime{0.25f};
        break;
      default:
        // An unknown network is logged and skipped, so the ones after it in the list are still
        // initialised.
        LogError("[AdsManager] Init " + Name(network) + " NOT SUPPORT");
    }
  }
  co_await AdvertyHelper::DOInit();
  co_await UpdateBannerArea();
  if (initBanner) InitBanner();
  // Set last, so true means that each step awaited above has completed. If one of them throws, the
  // flag stays false and a later request tries again.
  IsInit = true;
}

// Takes one of AdmobHelper's init methods and runs it in the callback of DOInit, so the SDK's own
// initialisation comes before the format's. The flags mark AdMob as a backup without auto-load.
// Without an instance or AdMob helper nothing happens.
void AdsManager::StartAdmobFormat(void (AdmobHelper::*init)()) {
  AdmobHelper* admob = instance ? instance->admob.get() : nullptr;
  if (admob == nullptr) return;
  admob->StartCoroutine(admob->DOInit([admob, init] { (admob->*init)(); }, false, true));
}

// Passes a request through its checks in a fixed order: entitlement and pacing, then the ratio of
// interstitials to rewarded ads, then routing. A request refused for timing or entitlement gets
// ShowNotTime through the callback and leaves no status behind.
void AdsManager::ShowInterstitial(AdCallback onSuccess, std::string placement, std::string item,
                                  bool forceToShow) {
  try {
    CheckInstance();
    // Started but not awaited, so the request goes on at once. On the very first call the networks
    // may not be ready yet.
    instance->StartCoroutine(DOInit(true));
    interToReward = GameConfig().forceInterToReward;
    AdsManager& self = *instance;
    LogWarning("[AdsManager] ShowInterstitial IRON " +
               std::to_string(self.iron && self.iron->InterIsReady()) + " MAX 0 ADMOB Reward " +
               std::to_string(self.admob && self.admob->InterIsReady()) + " ADMOB InterReward " +
               std::to_string(self.admob && self.admob->RewardInterIsReady()) + " LastAdEvent " +
               Name(LastAdEvent) + " Placement " + placement + " Item " + item);
    // forceToShow skips the pacing test only; VIP and remove-ads still refuse the ad.
    if (!((forceToShow || IsTimeToShowAds()) && !IsNotShowAds())) {
      if (onSuccess) onSuccess(AdEvent::ShowNotTime, AdType::Inter);
      return;
    }
    const double ratio = SettingsAds().ratioInterPerReward;
    // Adding 1 to the rewarded count avoids a division by zero. With a ratio of 3 and no rewarded
    // ads, two interstitials give 2.001 and pass, while three give 3.001 and turn the request into
    // a rewarded one. After that ad succeeds the value is 3.001 / 2, about 1.5, and interstitials
    // resume. A ratio of 0 or less switches the rule off.
    const double now = (TotalInterSuccess + 0.001) / (TotalRewardSuccess + 1);
    if (ratio > 0 && now >= ratio) {
      Log("[AdsManager] ShowInterstitial RatioInterPerReward " + std::to_string(TotalInterSuccess) + "/" +
          std::to_string(TotalRewardSuccess));
      // Handed over before any defaults or status are set here, because ShowVideoReward does both
      // itself and a second ShowRequest would be reported otherwise.
      ShowVideoReward(std::move(onSuccess), std::move(placement), std::move(item));
      return;
    }
    if (placement.empty()) placement = "default";
    if (item.empty()) item = "default";
    // Has to come before the next line, which moves placement and item into the request and leaves
    // them unspecified.
    SetStatus(AdType::Inter, AdEvent::ShowRequest, placement, item, DefaultMediation(), "");
    Route(AdType::Inter, {std::move(onSuccess), std::move(placement), std::move(item)});
  } catch (const std::exception& e) {
    LogException(e);
    if (onSuccess) onSuccess(AdEvent::ShowFailed, AdType::Inter);
  }
}

// Applies neither pacing nor entitlement, as the player asks for this ad. Unlike ShowInterstitial
// it does not create a missing manager but reports ShowNotAvailable.
void AdsManager::ShowVideoReward(AdCallback onSuccess, std::string placement, std::string item) {
  if (!instance) {
    LogError("[AdsManager] AdsManager object is missing from the scene");
    if (onSuccess) onSuccess(AdEvent::ShowNotAvailable, AdType::Reward);
    return;
  }
  try {
    instance->StartCoroutine(DOInit(true));
    AdsManager& self = *instance;
    LogWarning("[AdsManager] ShowVideoReward IRON " +
               std::to_string(self.iron && self.iron->RewardIsReady()) + " MAX 0 ADMOB Reward " +
               std::to_string(self.admob && self.admob->RewardIsReady()) + " ADMOB InterReward " +
               std::to_string(self.admob && self.admob->RewardInterIsReady()) + " LastAdEvent " +
               Name(LastAdEvent) + " Placement " + placement + " Item " + item);
    // Copied from the config on each request, so a changed setting takes effect with the next one.
    // Route reads the copy when it builds its flags.
    rewardToInter = GameConfig().forceRewardToInter;
    if (placement.empty()) placement = "default";
    if (item.empty()) item = "default";
    SetStatus(AdType::Reward, AdEvent::ShowRequest, placement, item, DefaultMediation(), "");
    Route(AdType::Reward, {std::move(onSuccess), std::move(placement), std::move(item)});
  } catch (const std::exception& e) {
    LogException(e);
    if (onSuccess) onSuccess(AdEvent::Exception, AdType::Reward);
  }
}

// Finds the route for the requested type and default network, gathers the switches that steer it
// and lets Serve carry it out. Without a route, both the caller and the status listeners are told
// ShowNotAvailable.
void AdsManager::Route(AdType requested, const Request& request) {
  const AdMediation def = DefaultMediation();
  const AdRoute* route = FindRoute(requested, def);
  if (route == nullptr) {
    const bool inter = requested == AdType::Inter;
    LogError(std::string("[AdsManager] ") + (inter ? "ShowInterstitial " : "ShowVideoReward ") +
             "--> NOT AVAIABLE ------------------------------");
    // The order differs by type: an interstitial's caller hears first, a rewarded one's after the
    // status is queued. This matters to a callback that queues a status itself.
    if (inter) {
      if (request.onSuccess) request.onSuccess(AdEvent::ShowNotAvailable, AdType::Inter);
      SetStatus(AdType::Inter, AdEvent::ShowNotAvailable, request.placement, request.item, def, "");
    } else {
      SetStatus(AdType::Reward, AdEvent::ShowNotAvailable, request.placement, request.item, def, "");
      if (request.onSuccess) request.onSuccess(AdEvent::ShowNotAvailable, AdType::Reward);
    }
    return;
  }
  const GameConfigBase& config = GameConfig();
  // Filled by position with six bools, so a swapped pair would compile without complaint. The
  // order must match the members of RouteFlags.
  const RouteFlags flags{TestForceBackup,
                         interToReward,
                         rewardToInter,
                         config.adUseBackup,
                         config.adUseBackupRewardInter,
                         config.adUseBackupBannerInter};
  // Borrows from request, so Serve must not keep the world for use after Route returns.
  NetworksRouteWorld world(*instance, request.onSuccess, request.placement, request.item);
  Serve(*route, flags, world);
}

void AdsManager::SetStatus(AdType type, AdEvent event, std::string placement, std::string item,
                           AdMediation mediation, std::string adUnitId) {
  // Queued so that a report from an SDK thread touches the shared state only in the dispatcher's
  // turn. The lambda copies the strings, since the caller's may be gone by the time it runs.
  MainThreadDispatcher::Enqueue([=] { ApplyStatus(type, event, placement, item, mediation, adUnitId); });
}

void ReportStatus(AdType type, AdEvent event, const std::string& placement, const std::string& item,
                  AdMediation mediation, const std::string& unitId) {
  AdsManager::SetStatus(type, event, placement, item, mediation, unitId);
}

void RequestPause(AdMediation mediation, AdType type, bool pause) {
  AdsManager::PauseApp(pause, {mediation, type});
}

// Giving back works even without a manager, so an ad that closes late can still release its hold.
// Taking needs a live manager, because OnDestroy is what releases a pause left over. The holder
// pairs network and type, which keeps the holds of different ads apart.
void AdsManager::PauseApp(bool pause, AdPause::Holder holder) {
  MainThreadDispatcher::Enqueue([pause, holder] {
    if (!pause)
      pause_.GiveBack(holder);
    else if (instance)
      pause_.Take(holder);
  });
}

// Does the bookkeeping for one status, then tells listeners and analytics. The counters are raised
// first because ParamsBase reads them, so a report of a success already includes that ad. Banner
// and Mrec skip the bookkeeping, which keeps their events away from pacing and from the last-ad
// fields, but they are still broadcast and logged.
void AdsManager::ApplyStatus(AdType type, AdEvent event, const std::string& placement,
                             const std::string& item, AdMediation mediation, const std::string& adUnitId) {
  if (!instance || event == AdEvent::None) return;
  try {
    if (type != AdType::Banner && type != AdType::Mrec) {
      GameConfigBase& config = GameConfig();
      AdmobHelper* admob = instance->admob.get();
      // When another network has nothing to load, AdMob's backup format is set up on demand,
      // provided AdMob is listed. The isInit tests keep a format that is already set up from being
      // started again.
      if (event == AdEvent::LoadNotAvaiable && mediation != AdMediation::ADMOB &&
          Listed(AdMediation::ADMOB) && admob) {
        if (type == AdType::Inter && config.adUseBackup && !admob->inter.isInit)
          StartAdmobFormat(&AdmobHelper::InterInit);
        else if (type == AdType::Reward && config.adUseBackup && !admob->reward.isInit)
          StartAdmobFormat(&AdmobHelper::RewardInit);
        else if (config.adUseBackupRewardInter && !admob->rewardInter.isInit)
          StartAdmobFormat(&AdmobHelper::RewardInterInit);
      }
      const FullScreenType* fullScreen = FullScreen(type);
      // openAds_ keeps the ads on screen by network and type. Failures remove the entry as well as
      // Close, since an entry left behind would hold back pacing.
      if (fullScreen) {
        if (event == AdEvent::Show)
          openAds_.insert({mediation, type});
        else if (event == AdEvent::Close || event == AdEvent::ShowFailed ||
                 event == AdEvent::ShowNotAvailable || event == AdEvent::LoadNotAvaiable ||
                 event == AdEvent::Exception)
          openAds_.erase({mediation, type});
      }
      // The other full-screen types, such as AppOpen, show no notice while they open or fail.
      const bool paysOrShows = type == AdType::Inter || type == AdType::Reward || type == AdType::InterReward;
      if (paysOrShows && (event == AdEvent::Show || event == AdEvent::ShowFailed ||
                          event == AdEvent::ShowNoInternet || event == AdEvent::ShowNotAvailable))
        ShowNotice(event);
      if (event == AdEvent::ShowSuccess && fullScreen) {
        // The wait for the next interstitial starts at the success and is started again on Close,
        // so time spent inside the ad does not count towards it.
        lastTimeShowAd = engine::Time::unscaledTicks();
        Base::UserData& profile = UserData();
        ++TotalSuccess;
        if (fullScreen->rewarded) {
          // The run total feeds the ratio check in ShowInterstitial and starts at zero in each
          // run; the profile's count next to it belongs to the player's stored data.
          ++TotalRewardSuccess;
          profile.adRewarded(profile.adRewarded() + 1);
        } else {
          ++TotalInterSuccess;
          profile.adInterstitial(profile.adInterstitial() + 1);
        }
        // One shared event name for the full-screen types, sent in addition to the type's own
        // event logged at the end.
        LogEvent(type, "ad_success", ParamsBase(type, placement, item, mediation, "none"));
        if (DataManager::instance) DataManager::Save();
      }
      if (event == AdEvent::Close) {
        lastTimeShowAd = engine::Time::unscaledTicks();
        if (fullScreen && fullScreen->thanksOnClose) ShowNotice(event);
      }
      LastAdEvent = event;
      LastAdType = type;
      LastMediation = mediation;
      Log("----------" + Name(mediation) + " " + Name(type) + " " + Name(event) + " " +
          StringExtend::Redact(adUnitId));
    }
    // Listeners already see the new counters and last-ad fields. An exception that escapes from
    // one of them ends in the catch below, and the two reports after it are skipped.
    OnStateChanged.Invoke(type, event, placement, item);
    LogEvent(type, event, ParamsBase(type, placement, item, mediation, adUnitId));
    LogAppsFlyer(type, event, placement, item);
  } catch (const std::exception& e) {
    LogException(e);
  }
}

void AdsManager::ShowNotice(AdEvent event) {
  switch (event) {
    case AdEvent::Show:
      return AdNotice::OnLoading.Invoke("Time to show ADs... please wait!", 3.5f);
    case AdEvent::ShowNoInternet:
      return AdNotice::OnNotice.Invoke("Please check your internet connection...!", 1.5f);
    case AdEvent::ShowNotAvailable:
      return AdNotice::OnNotice.Invoke("Video not ready, please try again...!", 1.5f);
    case AdEvent::Close:
      return AdNotice::OnNotice.Invoke("Thanks for watching video...!", 1.5f);
    case AdEvent::Exception:
      return AdNotice::OnNotice.Invoke("Something wrong, please try again...!", 1.5f);
    default:
      return;
  }
}

// Sets a switch or runs a test action by name. The test actions run whatever isOn says, and an
// unknown name does nothing. Config switches go to whichever object GameConfig returns at that
// moment, so they can land in the fallback.
void AdsManager::TriggerEvent(std::string_view name, bool isOn) {
  if (!instance) return;
  if (name == TestForceBackupName)
    TestForceBackup = isOn;
  else if (name == AdUseTestIdName)
    SettingsAds().useAdmobTestAdUnitId = isOn;
  else if (name == AdUseBackupName)
    GameConfig().adUseBackup = isOn;
  else if (name == AdUseBackupBannerInterName)
    GameConfig().adUseBackupBannerInter = isOn;
  else if (name == AdUseBackupRewardInterName)
    GameConfig().adUseBackupRewardInter = isOn;
  else if (name == IsRemoveAdsName)
    UserData().isRemovedAds(isOn);
  else if (name == TestInterstitialName)
    TestInterstitial();
  else if (name == TestVideoRewardName)
    TestVideoReward();
  else if (name == TestMrecDefaultName)
    ShowMrec(BannerPos::TopCenter, {0, -32}, false);
}

void AdsManager::TestInterstitial() {
  // The request below is forced and does not need this. It lets ordinary requests pass pacing too,
  // for thresholds up to 180 seconds, until an ad success or close sets the clock again.
  lastTimeShowAd = engine::Time::unscaledTicks() - 180 * engine::TimeState::kTicksPerSecond;
  // Stays in the config after the test ends.
  GameConfig().adShowFromLevel(0);
  ShowInterstitial([](AdEvent e, AdType) { LogWarning("Test Interstitial: " + Name(e)); }, "default",
                   "default", true);
}

void AdsManager::TestVideoReward() {
  // Rewarded requests do not read the clock; the shift only affects the pacing of the next
  // interstitial.
  lastTimeShowAd = engine::Time::unscaledTicks() - 60 * engine::TimeState::kTicksPerSecond;
  ShowVideoReward([](AdEvent e, AdType) { LogWarning("Test VideoReward: " + Name(e)); }, "default",
                  "default");
}

void AdsManager::Log(const std::string& text) {
  if (IsDebug()) engine::Debug::Log(text);
}
void AdsManager::LogWarning(const std::string& text) {
  if (IsDebug()) engine::Debug::LogWarning(text);
}
// Errors and exceptions skip the debug check, so they reach the log in normal play as well.
void AdsManager::LogError(const std::string& text) {
  engine::Debug::LogError(text);
}
void AdsManager::LogException(const std::exception& e) {
  engine::Debug::LogException(e);
}

// Reporting.

AdEventReporter& AdsManager::Reporter() {
  // Created on first use and then kept. A reporter assigned earlier is left in place.
  if (!reporter) reporter = std::make_shared<FirebaseAdEventReporter>();
  return *reporter;
}

std::string AdsManager::InternetStatus() {
  sdk::Services* services = sdk::Services::TryGet();
  // Missing services give the same text as a device without a connection, so reports cannot tell
  // the two apart.
  if (services == nullptr) return "None";
  switch (services->device().reachability()) {
    case sdk::device::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "Wifi";
    case sdk::device::NetworkReachability::ReachableViaCarrierDataNetwork:
      return "Carrier";
    default:
      return "None";
  }
}

// Takes a snapshot at the time of the call: in_session counts successes in this run, while the ad
// counts come from the profile. Placement, item and id are lowercased so that "Shop" and "shop"
// report as one value.
AdsManager::Params AdsManager::ParamsBase(AdType adType, const std::string& placementName,
                                          const std::string& itemName, AdMediation mediation,
                                          const std::string& adUnitId) {
  try {
    const Base::UserData& profile = UserData();
    return {{"internet", InternetStatus()},
            {"in_session", std::to_string(TotalSuccess)},
            {"session", std::to_string(profile.session())},
            {"ad_interstitial", std::to_string(profile.adInterstitial())},
            {"ad_rewarded", std::to_string(profile.adRewarded())},
            {"total", std::to_string(profile.adTotal())},
            {"ad_platform", Name(mediation)},
            {"placement", Lower(placementName)},
            {"item", Lower(itemName)},
            {"id", Lower(adUnitId)},
            {"type", Name(adType)}};
  } catch (const std::exception& e) {
    LogException(e);
    LogError("----------" + Name(mediation) + " " + Name(adType) + " " + placementName + " " + adUnitId);
    // An empty set lets the event itself still go out, only without details.
    return {};
  }
}

// Parameters passed in keep the values they had at the call, while the default set is built later,
// when the queued task runs. An empty set counts as passed in, so it is sent as it is and not
// replaced by the defaults.
void AdsManager::LogEvent(AdType adType, const std::string& eventName, std::optional<Params> eventParams) {
  MainThreadDispatcher::Enqueue([adType, eventName, eventParams = std::move(eventParams)] {
    Reporter().LogEvent(eventName, eventParams
                                       ? *eventParams
                                       : ParamsBase(adType, "default", "default", AdMediation::NONE, "none"));
  });
}

// Builds the name from type and event; the names "Inter" and "Show" give "ad_inter_show".
void AdsManager::LogEvent(AdType adType, AdEvent adEvent, Params eventParams) {
  LogEvent(adType, "ad_" + Lower(Name(adType)) + "_" + Lower(Name(adEvent)), std::move(eventParams));
}

// Attribution hears of two moments only, the start of an ad and its success. A Reward success
// sends "af_rewarded_ad_displayed" and then a general "ad_" event, while an interstitial's Show
// sends "af_inters_ad_eligible".
void AdsManager::LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName,
                              const std::string& itemName) {
  if (adEvent != AdEvent::Show && adEvent != AdEvent::ShowSuccess) return;
  const Params values{
      {"placement", Lower(placementName)}, {"item", Lower(itemName)}, {"internet", Lower(InternetStatus())}};
  const char* stem = nullptr;
  switch (adType) {
    case AdType::Inter:
      stem = "af_inters_";
      break;
    case AdType::Reward:
      stem = "af_rewarded_ad_";
      break;
    case AdType::Banner:
      stem = "af_banner_ad_";
      break;
    case AdType::AppOpen:
      stem = "af_appopen_ad_";
      break;
    case AdType::Mrec:
      stem = "af_rectanggle_ad_";
      break;
    // Types without a stem, such as InterReward, send nothing on Show and only the general event
    // on success.
    default:
      break;
  }
  const bool shown = adEvent == AdEvent::ShowSuccess;
  if (stem) {
    std::string name = stem;
    // The interstitial's names drop the "ad_" the others carry.
    name +=
        adType == AdType::Inter ? (shown ? "displayed" : "ad_eligible") : (shown ? "displayed" : "eligible");
    Reporter().SendAttributionEvent(name, values);
  }
  if (shown) Reporter().SendAttributionEvent("ad_" + Lower(Name(adType)), values);
}

// Brings the networks' different revenue records into one set of shared fields, checks them and
// reports the result. The fields are overwritten by each impression, so they describe only the
// latest one.
void AdsManager::LogImpressionData(AdMediation mediation, const ImpressionRecord& data,
                                   const std::string& adUnitId) {
  try {
    if (std::holds_alternative<std::monostate>(data)) LogWarning("LogImpressionData: data NULL");
    // Cleared first so that nothing from the previous impression remains. An empty record
    // therefore leaves ad_network blank and stops at the check further down.
    ad_network = ad_unit_name = ad_format = country = "";
    revenue = lifetime_revenue = 0;
    if (const auto* iron = std::get_if<sdk::ads::ImpressionData>(&data)) {
      ad_network = iron->adNetwork;
      ad_unit_name = iron->adUnit;
      ad_format = iron->instanceName;
      // A missing revenue becomes 0 and is dropped by the check below.
      revenue = iron->revenue.value_or(0);
      country = iron->country;
      lifetime_revenue = iron->lifetimeRevenue.value_or(0);
      // ironSource reports in USD; the last AdMob currency must not carry over.
      currency = "USD";
      networkType = sdk::attribution::MediationNetwork::IronSource;
    } else if (const auto* paid = std::get_if<sdk::ads::AdValue>(&data)) {
      // The amount comes in millionths, so 1250000 becomes 1.25. The cast comes before the
      // division, as integer division would turn anything under one unit into 0.
      revenue = static_cast<double>(paid->valueMicros) / 1'000'000;
      currency = paid->currencyCode;
      networkType = sdk::attribution::MediationNetwork::GoogleAdMob;
      // This record names neither network nor unit, so a fixed name and the caller's unit id fill
      // in. Without a name the check below would drop each of these impressions. Format and
      // country stay empty.
      ad_network = "googleadmob";
      ad_unit_name = adUnitId;
      Log("LogImpressionData: " + std::to_string(paid->valueMicros) + " " + Revenue(revenue) + " " +
          currency + " " + std::to_string(paid->precision));
    }
    // Drops impressions without a network or with an amount outside the range above 0 and up to
    // 1000; exactly 1000 still passes. The limit is compared in the record's own currency, without
    // conversion.
    if (ad_network.empty() || revenue <= 0 || revenue > 1000) {
      LogWarning("LogImpressionData: " + Revenue(revenue) + " ad_network: " + ad_network);
      return;
    }
    AdEventReporter& out = Reporter();
    // AdMob impressions skip these two analytics events and are reported through LogAdRevenue
    // alone.
    if (mediation != AdMediation::ADMOB && out.AnalyticsReady()) {
      using sdk::analytics::Parameter;
      const std::vector<Parameter> params{{"ad_platform", StringExtend::RegexToId(Name(mediation))},
                                          {"ad_source", StringExtend::RegexToId(ad_network)},
                                          {"ad_unit_name", StringExtend::RegexToId(ad_unit_name)},
                                          {"ad_format", StringExtend::RegexToId(ad_format)},
                                          {"value", revenue},
                                          {"currency", currency},
                                          {"country", country},
                                          {"lifetime_revenue", lifetime_revenue}};
      out.LogRawEvent("ad_impression", params);
      out.LogRawEvent("paid_ad_impression", params);
    }
    // Outside the analytics test, so revenue is passed on for each accepted impression even while
    // analytics is not ready.
    out.LogAdRevenue(ad_network, networkType, revenue, currency,
                     {{"country", country}, {"ad_unit", ad_unit_name}, {"ad_type", ad_format}});
    Log("--------> ad_impression " + Name(mediation) + " " + Revenue(revenue) + " " + currency + " " +
        ad_network + " " + StringExtend::Redact(ad_unit_name) + " " + ad_format);
  } catch (const std::exception& e) {
    LogException(e);
  }
}

}  // namespace Base::Ads
