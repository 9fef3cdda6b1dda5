#include "ads/AdmobHelper.h"

#include "ads/AdsManager.h"
#include "core/StringExtend.h"
#include "sdk/Services.h"

namespace Base::Ads {
namespace {

// The service's published test units (Android, iPhone); not secrets.
const std::map<AdType, std::pair<std::string, std::string>> kTestUnits{
    {AdType::Reward, {"ca-app-pub-3940256099942544/5224354917", "ca-app-pub-3940256099942544/1712485313"}},
    {AdType::Inter, {"ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/4411468910"}},
    {AdType::InterReward,
     {"ca-app-pub-3940256099942544/5354046379", "ca-app-pub-3940256099942544/6978759866"}}};

const char* Prefix(AdType type) {
  switch (type) {
    case AdType::Reward:
      return "RewardedAd";
    case AdType::InterReward:
      return "RewardedInterstitialAd";
    default:
      return "InterstitialAd";
  }
}

}  // namespace

sdk::ads::MobileAds* AdmobHelper::Sdk() {
  sdk::Services* services = sdk::Services::TryGet();
  return services ? &services->mobileAds() : nullptr;
}

engine::Routine AdmobHelper::DOInit(std::function<void()> onInitDone, bool loadOnInitDone,
                                    bool disableMediation) {
  const int reloadMax = AdsManager::SettingsAds().autoReLoadMax;
  reward.reloadMax = inter.reloadMax = rewardInter.reloadMax = reloadMax;
  auto then = [this, onInitDone = std::move(onInitDone), loadOnInitDone] {
    if (loadOnInitDone) {
      Invoke([this] { InterInit(); }, 0.5f, true);
      Invoke([this] { RewardInit(); }, 1.0f, true);
    }
    if (onInitDone) onInitDone();
  };
  if (init_.done()) {
    then();
    co_return;
  }
  disableMediation_ = disableMediation_ || disableMediation;
  init_.Request(*this, std::move(then));
  // The callers wait a little; the completion reaches them once, whenever it comes.
  const double until = engine::Time::unscaledTime() + NetworkInit::kTimeOut;
  while (!init_.done() && engine::Time::unscaledTime() < until) co_await engine::NextFrame{};
}

void AdmobHelper::StartService() {
  sdk::ads::MobileAds* sdk = Sdk();
  if (sdk == nullptr) return;
  AdsManager::Log(TAG() + "Init: " +
                  StringExtend::Redact(AdsManager::SettingsAds().AdmobIds(AdsManager::platform).appId));
  if (disableMediation_) sdk->DisableMediationInitialization();
  sdk->Initialize(OnMain([this](const sdk::ads::InitializationStatus& status) {
    IsInit = true;
    AdsManager::Log(TAG() + "Initialize: DONE " + status.description);
    init_.Complete();
  }));
}

bool AdmobHelper::Ready(AdType type) const {
  const auto& ad = units_.at(type).ad;
  return ad && ad->CanShowAd();
}

std::vector<std::string> AdmobHelper::PlatformIds(AdType type) const {
  const AdUnitId& ids = AdsManager::SettingsAds().AdmobIds(AdsManager::platform);
  switch (type) {
    case AdType::Reward:
      return ids.rewardIds;
    case AdType::InterReward:
      return ids.rewardInterIds;
    default:
      return ids.interIds;
  }
}

void AdmobHelper::InitFormat(AdFormat& format) {
  if (!IsInit && format.type != AdType::InterReward) {
    AdsManager::LogWarning(TAG() + (format.type == AdType::Reward ? "RewardInit" : "InterInit") +
                           ": SDK NOT INIT --> call SDK INIT");
    StartCoroutine(DOInit([this, &format] { InitFormat(format); }, false, true));
    return;
  }
  if (!format.isInit) {
    Units& units = units_.at(format.type);
    units.list = PlatformIds(format.type);
    if (units.current.empty() && !units.list.empty()) units.current = units.list.front();
    format.isInit = true;
  }
  Load(format);
}

void AdmobHelper::Load(AdFormat& format) {
  if (format.showing) return;  // the close reloads
  const std::string prefix = Prefix(format.type);
  AdsManager::Log(TAG() + prefix + " Load: Status: " + Name(format.status));
  if (format.status == AdEvent::LoadRequest) {
    AdsManager::LogWarning(TAG() + prefix + " is loading --> return");
    return;
  }
  Units& units = units_.at(format.type);
  if (!units.list.empty()) {
    units.index %= units.list.size();
    units.current = units.list[units.index];
  }
  const bool test = AdsManager::SettingsAds().useAdmobTestAdUnitId;
  if (test) {
    const auto& [android, iphone] = kTestUnits.at(format.type);
    units.current = AdsManager::platform == DevicePlatform::IPhone ? iphone : android;
  }
  AdsManager::Log(TAG() + prefix + " Load: " + StringExtend::Redact(units.current) +
                  " Settings.useAdmobTestAdUnitId: " + (test ? "True" : "False"));
  if (units.current.empty()) {
    AdsManager::LogWarning(TAG() + prefix + " UnitId NULL or Empty --> return");
    return;
  }
  if (units.ad && units.ad->CanShowAd()) return OnLoaded(format);
  if (units.ad) {
    units.ad->Destroy();
    units.ad.reset();
  }
  sdk::ads::MobileAds* sdk = Sdk();
  if (sdk == nullptr) return;
  SetStatus(format, AdEvent::LoadRequest);
  sdk->Load(Name(format.type), Trimmed(units.current), {},
            OnMain([this, &format](const std::shared_ptr<sdk::ads::MobileAd>& ad,
                                   const std::optional<std::string>& error) {
              if (error) return OnAdLoadFailed(format, *error);
              units_.at(format.type).ad = ad;
              OnLoaded(format);
            }));
}

void AdmobHelper::OnLoaded(AdFormat& format) {
  SetStatus(format, AdEvent::LoadAvaiable);
  if (format.type != AdType::InterReward) format.reloadCount = 0;
}

void AdmobHelper::OnAdLoadFailed(AdFormat& format, const std::string& error) {
  Units& units = units_.at(format.type);
  AdsManager::LogError(TAG() + Prefix(format.type) + " OnLoadFailed Error: " + error + " " +
                       std::to_string(format.reloadCount) + "/" + std::to_string(format.reloadMax) + " " +
                       std::to_string(units.index) + " " + StringExtend::Redact(units.current));
  ++units.index;
  OnLoadFailed(format);
}

void AdmobHelper::ShowVideoRewarded(AdCallback callback, const std::string& placement,
                                    const std::string& item) {
  StartCoroutine(Show(reward, std::move(callback), placement, item));
}

void AdmobHelper::ShowInterstitial(AdCallback callback, const std::string& placement,
                                   const std::string& item) {
  StartCoroutine(Show(inter, std::move(callback), placement, item));
}

void AdmobHelper::ShowRewardedInterstitial(AdCallback callback, const std::string& placement,
                                           const std::string& item) {
  StartCoroutine(Show(rewardInter, std::move(callback), placement, item));
}

engine::Routine AdmobHelper::Show(AdFormat& format, AdCallback callback, std::string placement,
                                  std::string item) {
  if (Busy(format, callback)) co_return;
  if (!format.isInit) InitFormat(format);
  format.placement = std::move(placement);
  format.item = std::move(item);
  const AdEvent missing = format.type == AdType::Inter ? AdEvent::LoadNotAvaiable : AdEvent::ShowNotAvailable;
  if (!Ready(format.type)) {
    NotReady(format, callback, missing);
    co_return;
  }
  AdsManager::Log(TAG() + Prefix(format.type) + " Show -> Ready");
  if (format.type == AdType::InterReward) {
    Begin(format, std::move(callback));
    format.reloadCount = 0;
    co_await engine::WaitForSecondsRealtime{0.5f};
  } else {
    co_await ShowStart(format, std::move(callback));
  }
  if (!Ready(format.type)) {
    NotReady(format, std::exchange(format.pending, {}), missing);
    co_return;
  }
  Present(format);
}

void AdmobHelper::Present(AdFormat& format) {
  Units& units = units_.at(format.type);
  const std::string unit = units.current;
  // Each ad object plays once, so the handlers attached here name their play themselves.
  const std::uint64_t play = format.play = ++plays_;
  sdk::ads::FullScreenContent content;
  content.opened = [] {};
  content.failedToShow = OnMain([this, &format](const std::string& error) {
    AdsManager::LogError(TAG() + Prefix(format.type) +
                         " OnShowFailed Error: " + (AdsManager::IsDebug() ? error : std::string("Unknown")));
    OnShowFailed(format);
  });
  content.closed = OnMain([this, &format, play] { OnClose(format, play); });
  content.paid = OnMain([unit](const sdk::ads::AdValue& value) {
    AdsManager::LogImpressionData(AdMediation::ADMOB, value, unit);
  });
  std::function<void(int)> onReward;
  if (format.type == AdType::Inter) {
    content.impressionRecorded =
        OnMain([this, &format, play] { OnShowSuccess(format, play, AdType::Inter); });
  } else {
    onReward = OnMain([this, &format, play](int amount) {
      AdsManager::Log(TAG() + Prefix(format.type) + " userEarnedRewardCallback: " + std::to_string(amount));
      OnShowSuccess(format, play, AdType::Reward);
    });
  }
  if (format.type == AdType::InterReward) TakePause(format);
  units.ad->Show(std::move(content), std::move(onReward));
}

}  // namespace Base::Ads
