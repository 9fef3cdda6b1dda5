/*
 * Connects the ironSource SDK to the shared ad handling: it sets the SDK up, loads and shows
 * rewarded, interstitial and banner ads, and turns SDK callbacks into status changes. Init
 * prepares consent and the impression listener; StartSdk starts the SDK and schedules the first
 * loads from its callback. Rewarded and interstitial ads share one path through RegisterListener,
 * Load and Show, told apart by the format's type. The banner has its own path, with BannerIsInit
 * marking that its handlers are registered. Ad handlers capture this helper, so OnDestroy clears
 * those it installed.
 */
#include "ads/IronHelper.h"

#include <exception>
#include <stdexcept>

#include "ads/AdsManager.h"
#include "core/StringExtend.h"
#include "engine/storage/Prefs.h"
#include "sdk/Services.h"

namespace Base::Ads {
// Looked up on each use and null without services, so callers test the result.
sdk::ads::IronSource* IronHelper::Sdk() {
  sdk::Services* services = sdk::Services::TryGet();
  return services ? &services->ironSource() : nullptr;
}

void IronHelper::Init(bool isDebug) {
  try {
    AdsSettings& settings = AdsManager::SettingsAds();
    appKey = Trimmed(settings.IronAppKey(AdsManager::platform));
    reward.reloadMax = inter.reloadMax = settings.autoReLoadMax;
    sdk::ads::IronSource* sdk = Sdk();
    // Thrown so that a missing SDK takes the same way out as other failures: logged and reported
    // as ad_init_exception.
    if (sdk == nullptr) throw std::runtime_error("ironSource SDK missing");
    if (isDebug) {
      sdk->ValidateIntegration();
      sdk->SetAdaptersDebug(true);
    }
    // A missing entry or any value but 1 skips both calls; consent is not set to false.
    if (engine::Prefs::GetInt("consentIsOn", 0) == 1) {
      sdk->SetMetaData("do_not_sell", "false");
      sdk->SetConsent(true);
    }
    sdk->ShouldTrackNetworkState(true);
    sdk->SetImpressionDataListener(OnMain([](const sdk::ads::ImpressionData& data) {
      AdsManager::LogImpressionData(AdMediation::IRON, data, data.adUnit);
    }));
    // Tells OnDestroy that the impression listener is this helper's to remove.
    impressionsHeard_ = true;
    // Requested last, when the key, the consent and the listener are in place.
    init_.Request(*this);
  } catch (const std::exception& e) {
    AdsManager::LogError(TAG() + "Init: " + e.what());
    AdsManager::LogEvent(
        AdType::Inter, "ad_init_exception",
        AdEventReporter::Values{{"errorDescription", e.what()}, {"mediation", Name(mediation)}});
  }
}

void IronHelper::StartSdk() {
  sdk::ads::IronSource* sdk = Sdk();
  if (sdk == nullptr) return;
  std::vector<std::string> units{"REWARDED_VIDEO", "INTERSTITIAL"};
  if (AdsManager::SettingsAds().useBanner == AdMediation::IRON) units.emplace_back("BANNER");
  sdk->Init(appKey, units, OnMain([this] {
              init_.Complete();
              // The first loads are staggered: interstitial at 0.5, rewarded at 1.0 after the
              // callback.
              Invoke([this] { InterInit(); }, 0.5f, true);
              Invoke([this] { RewardInit(); }, 1.0f, true);
              AdsManager::Log(TAG() + "Init: " + StringExtend::Redact(appKey) +
                              " - deviceUniqueIdentifier: " +
                              StringExtend::Redact(sdk::Services::Get().device().deviceUniqueIdentifier()) +
                              " consentIsOn: " + std::to_string(engine::Prefs::GetInt("consentIsOn", 0)));
            }));
}

bool IronHelper::RewardIsReady() const {
  sdk::ads::IronSource* sdk = Sdk();
  return sdk && sdk->IsRewardedVideoAvailable();
}

bool IronHelper::InterIsReady() const {
  sdk::ads::IronSource* sdk = Sdk();
  return sdk && sdk->IsInterstitialReady();
}

void IronHelper::RegisterListener(AdFormat& format) {
  sdk::ads::IronSource* sdk = Sdk();
  if (sdk == nullptr) return;
  const AdType type = format.type;
  // Both formats use the same listener type, so picking the slot here lets one body register
  // either.
  sdk::ads::IronSourceListener& listener = type == AdType::Reward ? sdk->rewardedVideo : sdk->interstitial;
  listener.ready = OnMain([this, &format] { OnReady(format); });
  listener.loadFailed = OnMain([this, &format](const sdk::ads::IronSourceError& error) {
    AdsManager::LogError(TAG() + "OnLoadFailed " + std::to_string(error.code) + " " + error.description);
    OnLoadFailed(format);
  });
  listener.completed = OnMain([this, &format, type](const sdk::ads::IronSourceAdInfo& info) {
    OnShowSuccess(format, info.showId, type);
  });
  listener.showFailed = OnMain([this, &format](const sdk::ads::IronSourceError& error) {
    AdsManager::LogError(TAG() + "OnShowFailed " + error.description);
    OnShowFailed(format);
  });
  listener.closed =
      OnMain([this, &format](const sdk::ads::IronSourceAdInfo& info) { OnClose(format, info.showId); });
  listener.opened = OnMain([this, &format, type](const sdk::ads::IronSourceAdInfo& info) {
    OnOpened(format, info.showId);
    LogNetworkEvent(type, "open");
  });
  // Stays false when the SDK is missing, so a later InterInit or RewardInit tries to register
  // again.
  format.isInit = true;
}

void IronHelper::OnDestroy() {
  // The SDK keeps its listeners; none of this integration's may outlive it, nor may its banner.
  sdk::ads::IronSource* sdk = Sdk();
  if (sdk == nullptr) return;
  if (reward.isInit) sdk->rewardedVideo = {};
  if (inter.isInit) sdk->interstitial = {};
  if (BannerIsInit) {
    sdk->DestroyBanner();
    sdk->banner = {};
  }
  if (impressionsHeard_) sdk->SetImpressionDataListener({});
}

void IronHelper::RewardInit() {
  if (!reward.isInit) {
    RegisterListener(reward);
    AdsManager::Log(TAG() + "InitVideoRewarded " + StringExtend::Redact(appKey));
  }
  RewardLoad();
}

void IronHelper::InterInit() {
  if (!inter.isInit) {
    RegisterListener(inter);
    AdsManager::Log(TAG() + "InitInterstitial " + StringExtend::Redact(appKey));
  }
  InterLoad();
}

void IronHelper::Load(AdFormat& format) {
  sdk::ads::IronSource* sdk = Sdk();
  if (sdk == nullptr || format.showing) return;  // the close reloads
  SetStatus(format, AdEvent::LoadRequest);
  const bool reward = format.type == AdType::Reward;
  // An ad the SDK already holds is treated as ready at once rather than requested again.
  if (reward ? sdk->IsRewardedVideoAvailable() : sdk->IsInterstitialReady())
    OnReady(format);
  else if (reward)
    sdk->LoadRewardedVideo();
  else
    sdk->LoadInterstitial();
}

void IronHelper::OnReady(AdFormat& format) {
  SetStatus(format, AdEvent::LoadAvaiable);
  // A ready ad ends the run of reload attempts, so the count starts over.
  format.reloadCount = 0;
  LogNetworkEvent(format.type, "ready");
}

void IronHelper::LogNetworkEvent(AdType type, const std::string& event) {
  // Exceptions from reporting end here, so they do not break off the ad callback that raised the
  // event.
  try {
    auto params = AdsManager::ParamsBase(type, reward.placement, reward.item, AdMediation::IRON, "none");
    params.emplace_back("ad_network", "ironsource");
    AdsManager::LogEvent(type, "ad_" + Name(type) + "_" + event, params);
  } catch (const std::exception& e) {
    AdsManager::LogException(e);
  }
}

// Records placement and item, makes sure the format is registered, and shows the ad only if it is
// ready. Callback, placement and item are taken by value because the routine can suspend in
// ShowStart; `format` is a reference and must outlive it.
engine::Routine IronHelper::Show(AdFormat& format, AdCallback callback, std::string placement,
                                 std::string item) {
  // Returning before the assignments below leaves the format's recorded placement and item as they
  // were.
  if (Busy(format, callback)) co_return;
  format.placement = std::move(placement);
  format.item = std::move(item);
  // Registering also requests a load, but the readiness test follows immediately, so this call
  // goes on only if an ad is already there.
  if (!format.isInit) (format.type == AdType::Reward) ? RewardInit() : InterInit();
  const bool isReward = format.type == AdType::Reward;
  if (!(isReward ? RewardIsReady() : InterIsReady())) {
    // The interstitial keeps its reload count: only a ready ad or a started show resets it.
    const int count = format.reloadCount;
    // An interstitial with a count of 2 still has 2 afterwards, whatever NotReady does to it; a
    // rewarded ad keeps the value NotReady leaves.
    NotReady(format, callback, AdEvent::ShowNotAvailable);
    if (!isReward) format.reloadCount = count;
    co_return;
  }
  AdsManager::Log(TAG() + (isReward ? "ShowRewarded -> Ready" : "ShowInterstitial -> Ready"));
  co_await ShowStart(format, std::move(callback));
  // Fetched after the wait, as the services may have gone in the meantime.
  sdk::ads::IronSource* sdk = Sdk();
  if (sdk == nullptr) co_return;
  if (isReward)
    sdk->ShowRewardedVideo(format.placement);
  else
    sdk->ShowInterstitial(format.placement);
}

// Banner.

namespace {

std::string PositionName(BannerPos position) {
  return std::to_string(static_cast<int>(position));
}

}  // namespace

void IronHelper::BannerInit() {
  AdsManager::Log(TAG() + "BannerInit " + StringExtend::Redact(appKey) +
                  " bannerPosition: " + PositionName(AdsManager::SettingsAds().bannerPosition));
  if (AdsManager::IsNotShowAds()) return;
  sdk::ads::IronSource* sdk = Sdk();
  if (sdk == nullptr) return;
  // Handlers are set once and stay until BannerDestroy; later calls just load again.
  if (!BannerIsInit) {
    sdk->banner.loaded = OnMain([this] { OnBannerAdLoaded(); });
    sdk->banner.loadFailed =
        OnMain([this](const sdk::ads::IronSourceError& error) { OnBannerAdLoadFailed(error); });
    sdk->banner.screenPresented = OnMain([this] { SetStatus(banner, AdEvent::ShowSuccess); });
    BannerIsInit = true;
  }
  BannerLoad();
}

void IronHelper::BannerLoad() {
  const AdsSettings& settings = AdsManager::SettingsAds();
  AdsManager::Log(TAG() + "BannerLoad bannerPosition: " + PositionName(settings.bannerPosition));
  SetStatus(banner, AdEvent::LoadRequest);
  sdk::ads::IronSource* sdk = Sdk();
  if (sdk == nullptr) return;
  const auto size = settings.fixBannerSmallSize ? sdk::ads::IronSourceBannerSize::Banner
                                                : sdk::ads::IronSourceBannerSize::Smart;
  // ironSource places its banner only at the top or the bottom; any other position loads nothing.
  if (settings.bannerPosition == BannerPos::BottomCenter)
    sdk->LoadBanner(size, sdk::ads::BannerAnchor::Bottom);
  else if (settings.bannerPosition == BannerPos::TopCenter)
    sdk->LoadBanner(size, sdk::ads::BannerAnchor::Top);
}

void IronHelper::OnBannerAdLoaded() {
  // Read when the load finishes, as the banner may have been requested or withdrawn while loading.
  const bool shown = AdsManager::IsShowBannerRequest;
  OnBannerLoaded(shown);
  AdsManager::Log("OnBannerAdLoaded: IsShowBannerRequest: " + std::string(shown ? "True" : "False") +
                  " bannerPosition: " + PositionName(AdsManager::SettingsAds().bannerPosition));
}

void IronHelper::OnBannerAdLoadFailed(const sdk::ads::IronSourceError& error) {
  AdsManager::LogError(TAG() + "OnBannerAdLoadFailed " + std::to_string(error.code) + " " +
                       error.description);
  SetStatus(banner, AdEvent::LoadNotAvaiable);
  // One automatic reload for the whole run.
  if (std::exchange(tryLoadBanner, true)) return;
  // Reached on the first failure, when the exchange returns false and sets the flag; a second
  // failure returns above.
  BannerLoad();
}

void IronHelper::BannerShow() {
  AdsManager::Log(TAG() + "BannerShow");
  if (sdk::ads::IronSource* sdk = Sdk()) sdk->DisplayBanner();
}

void IronHelper::BannerHide() {
  AdsManager::Log(TAG() + "BannerHide");
  if (sdk::ads::IronSource* sdk = Sdk()) sdk->HideBanner();
}

void IronHelper::BannerDestroy() {
  AdsManager::Log(TAG() + "BannerDestroy");
  sdk::ads::IronSource* sdk = Sdk();
  if (!BannerIsInit || sdk == nullptr) return;
  sdk->DestroyBanner();
  sdk->banner = {};
  // With the flag cleared, the next BannerInit registers its handlers again.
  BannerIsInit = false;
}

void IronHelper::BannerPosition(BannerPos position) {
  AdsSettings& settings = AdsManager::SettingsAds();
  AdsManager::Log(TAG() + "BannerPosition " + PositionName(settings.bannerPosition) + " --> " +
                  PositionName(position));
  BannerDestroy();
  // BannerLoad reads the position from the settings, so it is stored before the delayed BannerInit
  // runs.
  settings.bannerPosition = position;
  // By then ads may be switched off, in which case BannerInit loads nothing.
  Invoke([this] { BannerInit(); }, 1.5f, true);
}

}  // namespace Base::Ads
