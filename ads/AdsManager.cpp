#include "ads/AdsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "ads/AdNotice.h"
#include "ads/FirebaseAdEventReporter.h"
#include "core/MainThreadDispatcher.h"
#include "core/SingleInstance.h"
#include "core/StringExtend.h"
#include "data/profile/DataManager.h"
#include "debug/DebugMode.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "sdk/Services.h"

namespace Base::Ads {

struct AdsManager::Request {
  AdCallback onSuccess;
  std::string placement;
  std::string item;
};

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// The full-screen types: which run counter a ShowSuccess of each raises and whether its Close shows the
/// closing notice. No other type counts or thanks.
struct FullScreenType {
  AdType type;
  bool rewarded;
  bool thanksOnClose;
};
constexpr FullScreenType kFullScreenTypes[] = {
    {AdType::Inter, false, true},     {AdType::AppOpen, false, true}, {AdType::InterOpen, false, false},
    {AdType::MrecInter, false, true}, {AdType::Reward, true, true},   {AdType::InterReward, true, true},
};

const FullScreenType* FullScreen(AdType type) {
  for (const FullScreenType& row : kFullScreenTypes)
    if (row.type == type) return &row;
  return nullptr;
}

std::string Revenue(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

/// One step of a routing table: the first step whose condition holds serves the request.
struct Step {
  using Show = std::function<void(const AdCallback&, const std::string&, const std::string&)>;
  Step(std::function<bool()> condition, Show action, std::string eventSuffix, AdMediation shownBy,
       std::string line, bool servedAsOther = false, std::function<void()> then = {})
      : when(std::move(condition)),
        show(std::move(action)),
        suffix(std::move(eventSuffix)),
        network(shownBy),
        log(std::move(line)),
        converted(servedAsOther),
        after(std::move(then)) {}

  std::function<bool()> when;
  std::function<void(const AdCallback&, const std::string&, const std::string&)> show;
  /// Appended to "ad_" + the requested type for the step's event; empty: no event.
  std::string suffix;
  AdMediation network = AdMediation::NONE;
  std::string log;
  /// The request is served as the other kind (interstitial as rewarded or the reverse).
  bool converted = false;
  /// Runs after the last step's show: the backup starts.
  std::function<void()> after;
};

}  // namespace

void AdsManager::Awake() {
  try {
    if (instance && instance.get() != this)
      LogWarning("[AdsManager] Destroy " + instance->gameObject().name());
    if (!ClaimInstance(instance, *this, InstanceRule::FirstWinsAndPersists)) return;
    if (!iron) iron = GetComponent<IronHelper>();
    if (!max) max = GetComponent<MaxHelper>();
    if (!admob) admob = GetComponent<AdmobHelper>();
  } catch (const std::exception& e) {
    LogError(std::string("[AdsManager] Exception: ") + e.what());
  }
}

void AdsManager::Start() {
  vip_ = UserDataBase::OnVIPChanged.Add([](bool) { engine::Debug::Log("UserData_OnVIPChanged"); });
  removedAds_ =
      UserDataBase::OnRemovedAdsChanged.Add([](bool) { engine::Debug::Log("OnRemovedAdsChanged"); });
  debug_ = DebugMode::OnChanged.Add([this](bool on) { isDebug = on; });
  isDebug = DebugMode::IsOn();
}

void AdsManager::OnDestroy() {
  if (instance.get() != this) return;
  // The ads on screen go with the manager: the game gets its own pause back and pacing is not held.
  openAds_.clear();
  pause_.Release();
}

void AdsManager::ResetForNewRun() {
  IsInit = interToReward = rewardToInter = TestForceBackup = false;
  TotalInterSuccess = TotalRewardSuccess = TotalSuccess = 0;
  lastTimeShowAd = engine::Time::unscaledTicks() - 600 * engine::TimeState::kTicksPerSecond;
  isTimeToShowAds = true;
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
    fallbackConfig_->timePlayToShowAd(15);
    fallbackConfig_->timePlayToShowAdReduce(0);
    fallbackConfig_->timePlayToShowOpenAd(15);
  }
  return *fallbackConfig_;
}

Base::UserData& AdsManager::UserData() {
  if (DataManager::UserData) return *DataManager::UserData;
  if (!fallbackProfile_) fallbackProfile_ = std::make_shared<Base::UserData>();
  return *fallbackProfile_;
}

bool AdsManager::IsNotShowAds() {
  const Base::UserData& profile = UserData();
  return profile.isVIP() || profile.isRemovedAds();
}

bool AdsManager::IsTimeToShowAds() {
  Base::GameConfig& config = GameConfig();
  const std::int64_t watched = std::min<std::int64_t>(UserData().adTotal(), 2);
  const double threshold =
      config.timePlayToShowAd() + config.timePlayToShowAdReduce() * static_cast<double>(watched);
  const std::int64_t elapsed =
      (engine::Time::unscaledTicks() - lastTimeShowAd) / engine::TimeState::kTicksPerSecond;
  isTimeToShowAds = !IsNotShowAds() && !FullScreenAdOpen() && static_cast<double>(elapsed) >= threshold;
  Log("[AdsManager] IsTimeToShowAds " + std::to_string(elapsed) + "/" + std::to_string(threshold) + " " +
      Name(LastAdType) + " " + Name(LastAdEvent) + " open " + (FullScreenAdOpen() ? "True" : "False"));
  return isTimeToShowAds;
}

bool AdsManager::RewardIsReady() {
  if (!instance) return false;
  if (instance->iron && instance->iron->RewardIsReady()) return true;
  return instance->admob && instance->admob->RewardIsReady();
}

bool AdsManager::InterIsReady() {
  return instance && instance->iron && instance->iron->InterIsReady();
}

std::int32_t AdsManager::SoftCurrencyByReward() {
  const double base = GameConfig().rewardByAd();
  const double n = static_cast<double>(UserData().adTotal());
  const double value = std::floor((n * GameConfig().rewardLevelScale() + 1) * base);
  return static_cast<std::int32_t>(std::clamp(value, base, 5 * base));
}

engine::Routine AdsManager::DOInit(bool /*initBanner*/) {
  if (!instance) throw std::logic_error("[AdsManager] AdsManager object is missing from the scene");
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
        LogError("[AdsManager] Init " + Name(network) + " NOT SUPPORT");
    }
  }
  IsInit = true;
}

void AdsManager::StartAdmobFormat(void (AdmobHelper::*init)()) {
  AdmobHelper* admob = instance ? instance->admob.get() : nullptr;
  if (admob == nullptr) return;
  admob->StartCoroutine(admob->DOInit([admob, init] { (admob->*init)(); }, false, true));
}

void AdsManager::ShowInterstitial(AdCallback onSuccess, std::string placement, std::string item,
                                  bool forceToShow) {
  try {
    if (!instance) throw std::logic_error("[AdsManager] AdsManager object is missing from the scene");
    instance->StartCoroutine(DOInit(true));
    interToReward = GameConfig().forceInterToReward;
    AdsManager& self = *instance;
    LogWarning("[AdsManager] ShowInterstitial IRON " +
               std::to_string(self.iron && self.iron->InterIsReady()) + " MAX 0 ADMOB Reward " +
               std::to_string(self.admob && self.admob->InterIsReady()) + " ADMOB InterReward " +
               std::to_string(self.admob && self.admob->RewardInterIsReady()) + " LastAdEvent " +
               Name(LastAdEvent) + " Placement " + placement + " Item " + item);
    if (!((forceToShow || IsTimeToShowAds()) && !IsNotShowAds())) {
      if (onSuccess) onSuccess(AdEvent::ShowNotTime, AdType::Inter);
      return;
    }
    const double ratio = SettingsAds().ratioInterPerReward;
    const double now = (TotalInterSuccess + 0.001) / (TotalRewardSuccess + 1);
    if (ratio > 0 && now >= ratio) {
      Log("[AdsManager] ShowInterstitial RatioInterPerReward " + std::to_string(TotalInterSuccess) + "/" +
          std::to_string(TotalRewardSuccess));
      ShowVideoReward(std::move(onSuccess), std::move(placement), std::move(item));
      return;
    }
    if (placement.empty()) placement = "default";
    if (item.empty()) item = "default";
    SetStatus(AdType::Inter, AdEvent::ShowRequest, placement, item, DefaultMediation(), "");
    Route(AdType::Inter, {std::move(onSuccess), std::move(placement), std::move(item)});
  } catch (const std::exception& e) {
    LogException(e);
    if (onSuccess) onSuccess(AdEvent::ShowFailed, AdType::Inter);
  }
}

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

void AdsManager::Route(AdType requested, const Request& request) {
  AdsManager& self = *instance;
  IronHelper* iron = self.iron.get();
  MaxHelper* max = self.max.get();
  AdmobHelper* admob = self.admob.get();
  const AdMediation def = DefaultMediation();
  const bool inter = requested == AdType::Inter;
  const std::string T = inter ? "ShowInterstitial " : "ShowVideoReward ";
  const std::string D = Name(def) + " ";
  GameConfigBase& config = GameConfig();
  const bool admobListed = Listed(AdMediation::ADMOB);

  auto ironInter = [iron] { return iron && iron->InterIsReady(); };
  auto ironReward = [iron] { return iron && iron->RewardIsReady(); };
  auto admobInter = [admob, admobListed] { return admobListed && admob && admob->InterIsReady(); };
  auto admobReward = [admob, admobListed] { return admobListed && admob && admob->RewardIsReady(); };
  auto admobRewardInter = [admob, admobListed] {
    return admobListed && admob && admob->RewardInterIsReady();
  };
  auto admobMrecInter = [admob, admobListed] { return admobListed && admob && admob->MrecInterIsReady(); };
  using Show = std::function<void(const AdCallback&, const std::string&, const std::string&)>;
  Show showIronInter = [iron](auto& cb, auto& p, auto& i) {
    if (iron) iron->ShowInterstitial(cb, p, i);
  };
  Show showIronReward = [iron](auto& cb, auto& p, auto& i) {
    if (iron) iron->ShowVideoRewarded(cb, p, i);
  };
  Show showMaxInter = [max](auto& cb, auto& p, auto& i) {
    if (max)
      max->ShowInterstitial(cb, p, i);
    else if (cb)
      cb(AdEvent::ShowFailed, AdType::Inter);
  };
  Show showMaxReward = [max](auto& cb, auto& p, auto& i) {
    if (max)
      max->ShowVideoRewarded(cb, p, i);
    else if (cb)
      cb(AdEvent::ShowFailed, AdType::Reward);
  };
  Show showAdmobInter = [admob](auto& cb, auto& p, auto& i) {
    if (admob) admob->ShowInterstitial(cb, p, i);
  };
  Show showAdmobReward = [admob](auto& cb, auto& p, auto& i) {
    if (admob) admob->ShowVideoRewarded(cb, p, i);
  };
  Show showAdmobRewardInter = [admob](auto& cb, auto& p, auto& i) {
    if (admob) admob->ShowRewardedInterstitial(cb, p, i);
  };
  Show showMrecInter = [](auto& cb, auto&, auto&) {
    if (cb) cb(AdEvent::ShowNotAvailable, AdType::MrecInter);
  };

  // The backup starts after a last step: one AdMob format, the first whose switch is on and that is not
  // started yet; `texts` are the warnings of the interstitial, rewarded-interstitial and banner-inter starts.
  auto backup = [admob, admobListed](AdEvent networkStatus, std::string loading,
                                     std::vector<std::pair<std::string, void (AdmobHelper::*)()>> starts,
                                     std::vector<bool> switches, std::vector<bool> started) {
    return [=] {
      if (networkStatus == AdEvent::LoadRequest && !loading.empty()) return LogWarning(loading);
      if (!admobListed || admob == nullptr) return;
      for (std::size_t i = 0; i < starts.size(); ++i) {
        if (switches[i] && !started[i]) {
          LogWarning(starts[i].first);
          return StartAdmobFormat(starts[i].second);
        }
      }
    };
  };
  const bool interInit = admob && admob->inter.isInit;
  const bool rewardInit = admob && admob->reward.isInit;
  const bool rewardInterInit = admob && admob->rewardInter.isInit;
  const std::string P = "[AdsManager] " + T;

  std::vector<Step> steps;
  if (inter) {
    switch (def) {
      case AdMediation::IRON:
      case AdMediation::MAX: {
        const bool isIron = def == AdMediation::IRON;
        const std::string S = isIron ? "_iron_admob" : "_max_admob";
        const std::string L = P + (isIron ? "IRON --> ADMOB Show" : "MAX --> ADMOB Show");
        const AdEvent status = isIron ? (iron ? iron->StatusInter() : AdEvent::None)
                                      : (max ? max->StatusInter() : AdEvent::None);
        const std::string N = P + D + "Inter --> NOT AVAIABLE --> ADMOB Init ";
        if (isIron)
          steps.push_back({[=] { return ironInter() && !TestForceBackup; }, showIronInter, "",
                           AdMediation::IRON, P + "IRON Show"});
        else
          steps.push_back(
              {ironInter, showIronInter, "_max_iron", AdMediation::IRON, P + "MAX --> IRON Show"});
        steps.push_back({admobInter, showAdmobInter, isIron ? "_iron_admob_inter" : "_max_admob_reward",
                         AdMediation::ADMOB, L + (isIron ? " Inter" : "")});
        steps.push_back({admobRewardInter, showAdmobRewardInter, S + "_reward_inter", AdMediation::ADMOB,
                         L + (isIron ? " Reward Inter" : "")});
        steps.push_back(
            {admobMrecInter, showMrecInter, S + "_banner_inter", AdMediation::ADMOB, L + " Banner Inter"});
        steps.push_back({[=] { return interToReward && (isIron ? ironReward() : false); },
                         isIron ? showIronReward : showMaxReward, "", def,
                         P + D + "Inter --> " + D + "Reward", true});
        steps.push_back(
            {[] { return true; }, isIron ? showIronInter : showMaxInter, "", def,
             P + D + "Inter --> NOT AVAIABLE --> Try init AdUseBackup", false,
             backup(status, P + D + "Inter --> IS LOADING",
                    {{N + "Inter", &AdmobHelper::InterInit},
                     {N + (isIron ? "InterReward" : "Reward Inter"), &AdmobHelper::RewardInterInit}},
                    {config.adUseBackup, config.adUseBackupRewardInter}, {interInit, rewardInterInit})});
        break;
      }
      case AdMediation::ADMOB:
        steps.push_back(
            {admobInter, showAdmobInter, "_max_admob_reward", AdMediation::ADMOB, P + "ADMOB show"});
        steps.push_back({admobRewardInter, showAdmobRewardInter, "_max_admob_reward_inter",
                         AdMediation::ADMOB, P + "ADMOB --> ADMOB Show"});
        steps.push_back({admobMrecInter, showMrecInter, "_max_admob_banner_inter", AdMediation::ADMOB,
                         P + "ADMOB --> ADMOB Show Banner Inter"});
        steps.push_back({[=] { return interToReward && admobReward(); }, showAdmobReward, "", def,
                         P + "ADMOB Inter --> ADMOB Reward", true});
        steps.push_back(
            {[] { return true; }, showAdmobInter, "", def,
             P + "ADMOB Inter --> NOT AVAIABLE --> Try init AdUseBackup", false,
             backup(admob ? admob->StatusInter() : AdEvent::None, P + "ADMOB Inter --> IS LOADING",
                    {{P + "ADMOB Inter --> NOT AVAIABLE --> ADMOB Init InterReward",
                      &AdmobHelper::RewardInterInit}},
                    {config.adUseBackupRewardInter}, {rewardInterInit})});
        break;
      default:
        break;
    }
  } else {
    switch (def) {
      case AdMediation::IRON:
      case AdMediation::MAX: {
        const bool isIron = def == AdMediation::IRON;
        const std::string N =
            "[AdsManager] ShowInterstitial " + D + "Reward --> NOT AVAIABLE --> ADMOB Init ";
        if (isIron)
          steps.push_back(
              {[=] { return ironReward() && !TestForceBackup; }, showIronReward, "", AdMediation::IRON, ""});
        else
          steps.push_back({ironReward, showIronReward, "_max_iron", AdMediation::IRON, P + "MAX --> IRON"});
        steps.push_back({admobReward, showAdmobReward, isIron ? "_iron_admob_reward" : "_max_admob_reward",
                         AdMediation::ADMOB, P + D + "--> ADMOB"});
        steps.push_back({admobRewardInter, showAdmobRewardInter,
                         isIron ? "_iron_admob_reward_inter" : "_max_admob_reward_inter", AdMediation::ADMOB,
                         P + D + (isIron ? "--> ADMOB" : "--> ADMOB RewardInter")});
        steps.push_back({[=] { return rewardToInter && (isIron ? ironInter() : false); },
                         isIron ? showIronInter : showMaxInter, "", def, P + D + "Reward --> " + D + "Inter",
                         true});
        steps.push_back(
            {[] { return true; }, isIron ? showIronReward : showMaxReward, "", def,
             P + D + (isIron ? "Reward" : "Inter") + " --> NOT AVAIABLE --> Try init AdUseBackup", false,
             backup(AdEvent::None, "",
                    {{N + "Reward", &AdmobHelper::RewardInit},
                     {N + "Reward Inter", &AdmobHelper::RewardInterInit}},
                    {config.adUseBackup, config.adUseBackupRewardInter}, {rewardInit, rewardInterInit})});
        break;
      }
      case AdMediation::ADMOB:
        steps.push_back({admobReward, showAdmobReward, "", def, P + "ADMOB Show"});
        steps.push_back({admobRewardInter, showAdmobRewardInter, "_iron_admob_reward_inter",
                         AdMediation::ADMOB, P + "ADMOB --> ADMOB RewardInter"});
        steps.push_back({[=] { return rewardToInter && admobInter(); }, showAdmobInter, "", def,
                         P + "ADMOB Reward --> ADMOB Inter", true});
        steps.push_back(
            {[] { return true; }, showAdmobReward, "", def, "", false,
             backup(
                 AdEvent::None, "",
                 {{"[AdsManager] ShowInterstitial ADMOB Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter",
                   &AdmobHelper::RewardInterInit},
                  {"[AdsManager] ShowInterstitial ADMOB Reward --> NOT AVAIABLE --> ADMOB Init Reward",
                   &AdmobHelper::RewardInit}},
                 {rewardInit && config.adUseBackupRewardInter, !rewardInit}, {rewardInterInit, false})});
        break;
      default:
        break;
    }
  }

  if (steps.empty()) {
    LogError(P + "--> NOT AVAIABLE ------------------------------");
    if (inter) {
      if (request.onSuccess) request.onSuccess(AdEvent::ShowNotAvailable, AdType::Inter);
      SetStatus(AdType::Inter, AdEvent::ShowNotAvailable, request.placement, request.item, def, "");
    } else {
      SetStatus(AdType::Reward, AdEvent::ShowNotAvailable, request.placement, request.item, def, "");
      if (request.onSuccess) request.onSuccess(AdEvent::ShowNotAvailable, AdType::Reward);
    }
    return;
  }
  for (const Step& step : steps) {
    if (!step.when()) continue;
    if (!step.log.empty()) LogWarning(step.log);
    const AdType other = inter ? AdType::Reward : AdType::Inter;
    if (!step.suffix.empty())
      LogEvent(AdType::Inter, "ad_" + Name(requested) + step.suffix,
               ParamsBase(AdType::Inter, request.placement, request.item, step.network, "none"));
    else if (step.converted)
      LogEvent(AdType::Inter, "ad_" + Name(requested) + "_" + Name(other),
               ParamsBase(AdType::Inter, request.placement, request.item, def, "none"));
    step.show(request.onSuccess, request.placement, request.item);
    if (step.after) step.after();
    return;
  }
}

void AdsManager::SetStatus(AdType type, AdEvent event, std::string placement, std::string item,
                           AdMediation mediation, std::string adUnitId) {
  MainThreadDispatcher::Enqueue([=] { ApplyStatus(type, event, placement, item, mediation, adUnitId); });
}

void ReportStatus(AdType type, AdEvent event, const std::string& placement, const std::string& item,
                  AdMediation mediation, const std::string& unitId) {
  AdsManager::SetStatus(type, event, placement, item, mediation, unitId);
}

void RequestPause(AdMediation mediation, AdType type, bool pause) {
  AdsManager::PauseApp(pause, {mediation, type});
}

void AdsManager::PauseApp(bool pause, AdPause::Holder holder) {
  MainThreadDispatcher::Enqueue([pause, holder] {
    if (!pause)
      pause_.GiveBack(holder);
    else if (instance)
      pause_.Take(holder);
  });
}

void AdsManager::ApplyStatus(AdType type, AdEvent event, const std::string& placement,
                             const std::string& item, AdMediation mediation, const std::string& adUnitId) {
  if (!instance || event == AdEvent::None) return;
  try {
    if (type != AdType::Banner && type != AdType::Mrec) {
      GameConfigBase& config = GameConfig();
      AdmobHelper* admob = instance->admob.get();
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
      if (fullScreen) {
        if (event == AdEvent::Show)
          openAds_.insert({mediation, type});
        else if (event == AdEvent::Close || event == AdEvent::ShowFailed ||
                 event == AdEvent::ShowNotAvailable || event == AdEvent::LoadNotAvaiable ||
                 event == AdEvent::Exception)
          openAds_.erase({mediation, type});
      }
      const bool paysOrShows = type == AdType::Inter || type == AdType::Reward || type == AdType::InterReward;
      if (paysOrShows && (event == AdEvent::Show || event == AdEvent::ShowFailed ||
                          event == AdEvent::ShowNoInternet || event == AdEvent::ShowNotAvailable))
        ShowNotice(event);
      if (event == AdEvent::ShowSuccess && fullScreen) {
        lastTimeShowAd = engine::Time::unscaledTicks();
        Base::UserData& profile = UserData();
        ++TotalSuccess;
        if (fullScreen->rewarded) {
          ++TotalRewardSuccess;
          profile.adRewarded(profile.adRewarded() + 1);
        } else {
          ++TotalInterSuccess;
          profile.adInterstitial(profile.adInterstitial() + 1);
        }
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
      return AdNotice::OnNotice.Invoke("Time to show ADs... please wait!", 3.5f);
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
}

void AdsManager::TestInterstitial() {
  lastTimeShowAd = engine::Time::unscaledTicks() - 180 * engine::TimeState::kTicksPerSecond;
  GameConfig().adShowFromLevel(0);
  ShowInterstitial([](AdEvent e, AdType) { LogWarning("Test Interstitial: " + Name(e)); }, "default",
                   "default", true);
}

void AdsManager::TestVideoReward() {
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
void AdsManager::LogError(const std::string& text) {
  engine::Debug::LogError(text);
}
void AdsManager::LogException(const std::exception& e) {
  engine::Debug::LogException(e);
}

// Reporting.

AdEventReporter& AdsManager::Reporter() {
  if (!reporter) reporter = std::make_shared<FirebaseAdEventReporter>();
  return *reporter;
}

std::string AdsManager::InternetStatus() {
  sdk::Services* services = sdk::Services::TryGet();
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
    return {};
  }
}

void AdsManager::LogEvent(AdType adType, const std::string& eventName, std::optional<Params> eventParams) {
  MainThreadDispatcher::Enqueue([adType, eventName, eventParams = std::move(eventParams)] {
    Reporter().LogEvent(eventName, eventParams
                                       ? *eventParams
                                       : ParamsBase(adType, "default", "default", AdMediation::NONE, "none"));
  });
}

void AdsManager::LogEvent(AdType adType, AdEvent adEvent, Params eventParams) {
  LogEvent(adType, "ad_" + Lower(Name(adType)) + "_" + Lower(Name(adEvent)), std::move(eventParams));
}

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

void AdsManager::LogImpressionData(AdMediation mediation, const ImpressionRecord& data,
                                   const std::string& adUnitId) {
  try {
    if (std::holds_alternative<std::monostate>(data)) LogWarning("LogImpressionData: data NULL");
    ad_network = ad_unit_name = ad_format = country = "";
    revenue = lifetime_revenue = 0;
    if (const auto* iron = std::get_if<sdk::ads::ImpressionData>(&data)) {
      ad_network = iron->adNetwork;
      ad_unit_name = iron->adUnit;
      ad_format = iron->instanceName;
      revenue = iron->revenue.value_or(0);
      country = iron->country;
      lifetime_revenue = iron->lifetimeRevenue.value_or(0);
      // ironSource reports in USD; the last AdMob currency must not carry over.
      currency = "USD";
      networkType = sdk::attribution::MediationNetwork::IronSource;
    } else if (const auto* paid = std::get_if<sdk::ads::AdValue>(&data)) {
      revenue = static_cast<double>(paid->valueMicros) / 1'000'000;
      currency = paid->currencyCode;
      networkType = sdk::attribution::MediationNetwork::GoogleAdMob;
      ad_network = "googleadmob";
      ad_unit_name = adUnitId;
      Log("LogImpressionData: " + std::to_string(paid->valueMicros) + " " + Revenue(revenue) + " " +
          currency + " " + std::to_string(paid->precision));
    }
    if (ad_network.empty() || revenue <= 0 || revenue > 1000) {
      LogWarning("LogImpressionData: " + Revenue(revenue) + " ad_network: " + ad_network);
      return;
    }
    AdEventReporter& out = Reporter();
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
    out.LogAdRevenue(ad_network, networkType, revenue, currency,
                     {{"country", country}, {"ad_unit", ad_unit_name}, {"ad_type", ad_format}});
    Log("--------> ad_impression " + Name(mediation) + " " + Revenue(revenue) + " " + currency + " " +
        ad_network + " " + StringExtend::Redact(ad_unit_name) + " " + ad_format);
  } catch (const std::exception& e) {
    LogException(e);
  }
}

}  // namespace Base::Ads
