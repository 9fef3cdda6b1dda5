/*
 * Loads and shows AdMob ads. The full-screen formats pass through InitFormat, Load, Show and
 * Present: the unit list is taken once, an ad is stored in units_, its readiness is checked before
 * and after a delay, and handlers are attached that report the play. A failed load moves a format
 * on to its next unit. The banner has its own path, from BannerInit through BannerLoad to
 * OnBannerAdLoaded, with a load number that sorts out late answers. Initialisation goes through
 * init_, which runs StartService and is completed when the service answers.
 */
#include "ads/AdmobHelper.h"

#include <stdexcept>

#include "ads/AdmobTestUnits.h"
#include "ads/AdsManager.h"
#include "core/StringExtend.h"
#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "sdk/Services.h"
#include "sdk/ads/MobileAds.h"

namespace Base::Ads {
namespace {

/// The medium-rectangle interstitial's and medium rectangle's loads give up after this many seconds.
constexpr float kRectangleLoadSeconds = 5;
/// How long the app-open ad is waited for.
constexpr float kAppOpenWaitSeconds = 8.6f;

const char* Prefix(AdType type) {
  switch (type) {
    case AdType::Reward:
      return "RewardedAd";
    case AdType::InterReward:
      return "RewardedInterstitialAd";
    case AdType::Banner:
      return "BannerAd";
    default:
      return "InterstitialAd";
  }
}

}  // namespace

void AdmobHelper::Awake() {
  // Each reference is tested first, so a component set by scene assembly is kept and no second one
  // is added.
  if (!mRec) mRec = &gameObject().AddComponent<AdmobMrec>();
  if (!mrecInter) mrecInter = &gameObject().AddComponent<AdmobMrecInter>();
  if (!appOpen) appOpen = &gameObject().AddComponent<AdmobAppOpen>();
}

sdk::ads::MobileAds* AdmobHelper::Sdk() {
  sdk::Services* services = sdk::Services::TryGet();
  return services ? &services->mobileAds() : nullptr;
}

engine::Routine AdmobHelper::DOInit(std::function<void()> onInitDone, bool loadOnInitDone,
                                    bool disableMediation) {
  const int reloadMax = AdsManager::SettingsAds().autoReLoadMax;
  // Set on every call, even when the service is already initialised, so that the current setting
  // reaches all four formats.
  reward.reloadMax = inter.reloadMax = rewardInter.reloadMax = banner.reloadMax = reloadMax;
  auto then = [this, onInitDone = std::move(onInitDone), loadOnInitDone] {
    if (loadOnInitDone) {
      // The two loads are staggered, the interstitial at 0.5 and the rewarded video at 1.0, and
      // are only scheduled here, so onInitDone runs before either begins.
      Invoke([this] { InterInit(); }, 0.5f, true);
      Invoke([this] { RewardInit(); }, 1.0f, true);
    }
    if (onInitDone) onInitDone();
  };
  if (init_.done()) {
    then();
    co_return;
  }
  // One request to disable mediation sticks: a later caller passing false does not undo it.
  // StartService reads the flag, so it is set before init_ is asked to start.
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
  // Has to precede Initialize, which would otherwise start the mediation adapters as well.
  if (disableMediation_) sdk->DisableMediationInitialization();
  sdk->Initialize(OnMain([this](const sdk::ads::InitializationStatus& status) {
    // Set before Complete, because the waiting completions include InitFormat and BannerInit,
    // which would ask for initialisation again if they still found it false.
    IsInit = true;
    AdsManager::Log(TAG() + "Initialize: DONE " + status.description);
    init_.Complete();
  }));
}

bool AdmobHelper::Ready(AdType type) const {
  // units_ has entries for the rewarded, interstitial, rewarded interstitial and banner types;
  // at() throws std::out_of_range for another type. The banner's entry holds no ad, since its view
  // is kept in bannerView_.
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
    case AdType::Banner:
      return ids.bannerIds;
    case AdType::Mrec:
      return ids.mrecIds;
    case AdType::MrecInter:
      return ids.mrecInterIds;
    default:
      return ids.interIds;
  }
}

void AdmobHelper::InitFormat(AdFormat& format) {
  // A rewarded interstitial passes this check and goes on to its load without waiting for
  // initialisation. For the other formats the completion calls this method again; the format is
  // captured by reference, so it must outlive that wait.
  if (!IsInit && format.type != AdType::InterReward) {
    AdsManager::LogWarning(TAG() + (format.type == AdType::Reward ? "RewardInit" : "InterInit") +
                           ": SDK NOT INIT --> call SDK INIT");
    StartCoroutine(DOInit([this, &format] { InitFormat(format); }, false, true));
    return;
  }
  // The list is taken once per format and later calls only load, so the place reached in it is
  // kept. Starting current at the first unit gives CurrentUnit an answer before any load.
  if (!format.isInit) {
    Units& units = units_.at(format.type);
    units.list = PlatformIds(format.type);
    if (units.current.empty() && !units.list.empty()) units.current = units.list.front();
    format.isInit = true;
  }
  Load(format);
}

const std::string& AdmobHelper::PickUnit(AdType type, const std::string& prefix) {
  Units& units = units_.at(type);
  // An empty list means no unit (the test unit aside).
  if (!units.list.empty()) {
    // The index grows by one with each failed load and is wrapped only here: with three units,
    // failures at 0, 1 and 2 leave it at 3, and 3 % 3 leads back to the first. The remainder needs
    // the list to be non-empty, as tested above.
    units.index %= units.list.size();
    units.current = units.list[units.index];
  }
  const bool test = AdsManager::SettingsAds().useAdmobTestAdUnitId;
  // Replaces only the current unit, so the index still marks the place in the real list.
  if (test) units.current = AdmobTestUnit(type, AdsManager::platform);
  AdsManager::Log(TAG() + prefix + " Load: " + StringExtend::Redact(units.current) +
                  " Settings.useAdmobTestAdUnitId: " + (test ? "True" : "False"));
  return units.current;
}

void AdmobHelper::Load(AdFormat& format) {
  if (format.type == AdType::Banner) return BannerLoad();
  if (format.showing) return;  // the close reloads
  const std::string prefix = Prefix(format.type);
  AdsManager::Log(TAG() + prefix + " Load: Status: " + Name(format.status));
  // This status, set just before the request below, keeps a format to one load at a time.
  if (format.status == AdEvent::LoadRequest) {
    AdsManager::LogWarning(TAG() + prefix + " is loading --> return");
    return;
  }
  const std::string unit = PickUnit(format.type, prefix);
  if (unit.empty()) {
    AdsManager::LogWarning(TAG() + prefix + " UnitId NULL or Empty --> return");
    return;
  }
  Units& units = units_.at(format.type);
  // An ad that can still be shown is reported as loaded without a new request; any other is
  // destroyed before its replacement is asked for.
  if (units.ad && units.ad->CanShowAd()) return OnLoaded(format);
  if (units.ad) {
    units.ad->Destroy();
    units.ad.reset();
  }
  sdk::ads::MobileAds* sdk = Sdk();
  if (sdk == nullptr) return;
  // Set only once the service is found. Set earlier, the return above would leave LoadRequest
  // standing, and every later load would be turned away as already loading.
  SetStatus(format, AdEvent::LoadRequest);
  sdk->Load(Name(format.type), Trimmed(unit), {},
            OnMain([this, &format](const std::shared_ptr<sdk::ads::MobileAd>& ad,
                                   const std::optional<std::string>& error) {
              if (error) return OnAdLoadFailed(format, *error);
              units_.at(format.type).ad = ad;
              OnLoaded(format);
            }));
}

void AdmobHelper::OnLoaded(AdFormat& format) {
  SetStatus(format, AdEvent::LoadAvaiable);
  // A rewarded interstitial keeps its count through a successful load; Show resets it when the
  // play begins.
  if (format.type != AdType::InterReward) format.reloadCount = 0;
}

void AdmobHelper::OnAdLoadFailed(AdFormat& format, const std::string& error) {
  Units& units = units_.at(format.type);
  AdsManager::LogError(TAG() + Prefix(format.type) + " OnLoadFailed Error: " + error + " " +
                       std::to_string(format.reloadCount) + "/" + std::to_string(format.reloadMax) + " " +
                       std::to_string(units.index) + " " + StringExtend::Redact(units.current));
  // Follows the log, so that the message names the unit that failed, and precedes OnLoadFailed, so
  // that a reload started there finds the next unit. With two units, a failure at index 0 makes
  // the next load use the second.
  ++units.index;
  OnLoadFailed(format);
}

engine::Routine AdmobHelper::Show(AdFormat& format, AdCallback callback, std::string placement,
                                  std::string item) {
  if (Busy(format, callback)) co_return;
  // A first show without an earlier init starts the load here but does not wait for it, so the
  // caller is usually told below that no ad is ready.
  if (!format.isInit) InitFormat(format);
  format.placement = std::move(placement);
  format.item = std::move(item);
  const AdEvent missing = format.type == AdType::Inter ? AdEvent::LoadNotAvaiable : AdEvent::ShowNotAvailable;
  if (!Ready(format.type)) {
    NotReady(format, callback, missing);
    co_return;
  }
  AdsManager::Log(TAG() + Prefix(format.type) + " Show -> Ready");
  // The rewarded interstitial does not go through ShowStart: it begins at once, waits half a
  // second of real time and has its pause taken in Present.
  if (format.type == AdType::InterReward) {
    Begin(format, std::move(callback));
    format.reloadCount = 0;
    co_await engine::WaitForSecondsRealtime{0.5f};
  } else {
    co_await ShowStart(format, std::move(callback));
  }
  // Asked again because the ad can go while the routine waits. The callback has been moved away by
  // then, so the answer goes to the one held in format.pending, which is emptied so that it cannot
  // be called from there again.
  if (!Ready(format.type)) {
    NotReady(format, std::exchange(format.pending, {}), missing);
    co_return;
  }
  Present(format);
}

void AdmobHelper::Present(AdFormat& format) {
  Units& units = units_.at(format.type);
  // Copied so that revenue is reported under the unit that was played, even after a later load has
  // changed current.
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
  // What counts as success differs: for an interstitial it is the recorded impression, for the
  // rewarded formats the earned reward. A rewarded ad closed early therefore reaches OnClose with
  // no success before it.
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
  // The handlers are moved into this call, so all of them must be attached by now.
  units.ad->Show(std::move(content), std::move(onReward));
}

// Banner.

void AdmobHelper::BannerInit() {
  if (AdsManager::IsNotShowAds()) return;
  if (!IsInit) {
    AdsManager::LogWarning(TAG() + "BannerInit: SDK NOT INIT --> call SDK INIT");
    StartCoroutine(DOInit([this] { BannerInit(); }, false, true));
    return;
  }
  // Taken once, so that later loads carry on from the unit that earlier failures have led to.
  if (!bannerListTaken_) {
    Units& units = units_.at(AdType::Banner);
    units.list = PlatformIds(AdType::Banner);
    if (units.current.empty() && !units.list.empty()) units.current = units.list.front();
    bannerListTaken_ = true;
  }
  BannerLoad();
}

void AdmobHelper::BannerLoad() {
  // Comes before the check on showing ads, so a player who no longer gets them also loses the
  // banner already on screen.
  BannerDestroy();
  if (AdsManager::IsNotShowAds()) return;
  const std::string unit = PickUnit(AdType::Banner, Prefix(AdType::Banner));
  if (unit.empty()) return AdsManager::LogWarning(TAG() + "BannerAd UnitId NULL or Empty --> return");
  sdk::ads::MobileAds* sdk = Sdk();
  if (sdk == nullptr) return;
  const AdsSettings& settings = AdsManager::SettingsAds();
  const bool top = settings.bannerPosition == BannerPos::TopCenter;
  const sdk::ads::BannerAnchor anchor = top ? sdk::ads::BannerAnchor::Top : sdk::ads::BannerAnchor::Bottom;
  if (settings.fixBannerSmallSize) {
    bannerView_ = sdk->CreateBanner(Trimmed(unit), sdk::ads::BannerView::kBanner, anchor);
  } else {
    // The adaptive size is asked for in density-independent units: a screen 1080 pixels wide at a
    // scale of 3 gives 360.
    const double width = engine::Screen::width() / sdk::ads::AdNetwork::deviceScale();
    bannerView_ = sdk->CreateBanner(Trimmed(unit), sdk::ads::BannerView::AnchoredAdaptive(width), anchor);
    // Above a cut-out or a navigation bar the bottom strip is lifted clear of it.
    if (!top && sdk->safeArea().height != engine::Screen::height())
      SetAdCustomPosition(bannerView_.get(), BannerPos::None, {}, 796, 55);
  }
  // Handlers compare their own number with the latest one. The first load is 1; a reload makes it
  // 2 in BannerDestroy and 3 here, so an answer that still carries 1 is ignored.
  const std::uint64_t load = ++bannerLoad_;
  sdk::ads::BannerEvents events;
  events.loaded = OnMain([this, load] {
    if (load == bannerLoad_) OnBannerAdLoaded();
  });
  events.loadFailed = OnMain([this, load](const std::string& error) {
    if (load == bannerLoad_) OnAdLoadFailed(banner, error);
  });
  // Carries no load number, unlike the two handlers above: a paid event is reported under the unit
  // the banner was made with, whichever load is current.
  events.paid = OnMain([unit](const sdk::ads::AdValue& value) {
    AdsManager::LogImpressionData(AdMediation::ADMOB, value, unit);
  });
  SetStatus(banner, AdEvent::LoadRequest);
  sdk::ads::AdRequest request;
  if (useCollapsible) request.extras["collapsible"] = "bottom";
  bannerView_->LoadAd(request, std::move(events));
}

void AdmobHelper::OnBannerAdLoaded() {
  // The banner's reload count is not reset by a load: its retries are for the whole run.
  const bool shown = AdsManager::IsShowBannerRequest;
  OnBannerLoaded(shown);
  AdsManager::Log(
      TAG() + "OnBannerAdLoaded: IsShowBannerRequest: " + (shown ? "True" : "False") +
      " bannerPosition: " + std::to_string(static_cast<int>(AdsManager::SettingsAds().bannerPosition)));
}

void AdmobHelper::BannerShow() {
  AdsManager::Log(TAG() + "BannerShow " + StringExtend::Redact(units_.at(AdType::Banner).current));
  // Without a view this starts a whole load, and OnBannerAdLoaded then passes on whether a banner
  // is still wanted.
  if (bannerView_)
    bannerView_->Show();
  else
    BannerInit();
}

void AdmobHelper::BannerHide() {
  AdsManager::Log(TAG() + "BannerHide " + StringExtend::Redact(units_.at(AdType::Banner).current));
  // The view is kept, so BannerShow can bring it back without another load.
  if (bannerView_) bannerView_->Hide();
}

void AdmobHelper::BannerDestroy() {
  if (!bannerView_) return;
  bannerView_->Destroy();
  bannerView_.reset();
  ++bannerLoad_;  // what the dropped banner still reports reaches nothing
}

void AdmobHelper::SetAdCustomPosition(sdk::ads::BannerView* ad, BannerPos adPosition,
                                      AdOffset adPositionOffset, float adWidthDefault,
                                      float adHeightDefault) {
  // Checked before the service, so a missing ad throws even where there is no service; a missing
  // service just leaves the banner where it is.
  if (ad == nullptr) throw std::invalid_argument("Ad NULL");
  sdk::ads::MobileAds* sdk = Sdk();
  if (sdk == nullptr) return;
  const BannerScreen screen{sdk::ads::AdNetwork::deviceScale(), sdk->safeArea(), sdk->DeviceSafeWidth()};
  const BannerSpot spot = PlaceBanner(screen, adPosition, adPositionOffset, ad->GetWidthInPixels(),
                                      ad->GetHeightInPixels(), adWidthDefault, adHeightDefault);
  AdsManager::Log("ADMOB SetAdCustomPosition " + spot.workings);
  ad->SetPosition(spot.position.x, spot.position.y);
}

// Medium rectangles and the app-open ad.

void AdmobHelper::MrecShow(BannerPos position, AdOffset offset, const std::string& placement,
                           const std::string& item) {
  if (!mRec) return;
  if (mRec->isCanShowAd()) return mRec->ShowAd(position, offset);
  mRec->InitAd(PlatformIds(AdType::Mrec));
  // Runs as a routine of the ad object itself, not of this helper.
  mRec->StartCoroutine(mRec->IELoadAd(nullptr, position, offset, "", placement, item, kRectangleLoadSeconds));
}

void AdmobHelper::MrecHide() {
  if (mRec) mRec->HideAd();
}

void AdmobHelper::InitMrecInter() {
  if (!mrecInter) return AdsManager::LogError(TAG() + "instance.InitMrecInter NULL");
  mrecInter->InitAd(PlatformIds(AdType::MrecInter));
  mrecInter->StartCoroutine(mrecInter->IELoadAd(nullptr, "", "default", "default", kRectangleLoadSeconds));
  // Marks that a load was started, not that it succeeded; MrecInterIsReady tells that.
  IsInitMrecInter = true;
}

void AdmobHelper::ShowMrecInterstitial(AdCallback callback, const std::string& placement,
                                       const std::string& item, int timeClose) {
  // A caller is answered even when there is no ad object, so it is not left waiting for a result.
  if (mrecInter)
    mrecInter->CheckToShow(std::move(callback), placement, item, timeClose);
  else if (callback)
    callback(AdEvent::ShowNotAvailable, AdType::MrecInter);
}

engine::Routine AdmobHelper::IEShowAppOpen(AdCallback result, std::string placement, std::string item) {
  if (!appOpen) co_return;
  // The limit covers the load alone; the time the ad spends on screen does not count towards it.
  co_await appOpen->WaitUntilShow(std::move(result), std::move(placement), std::move(item),
                                  kAppOpenWaitSeconds);
}

}  // namespace Base::Ads
