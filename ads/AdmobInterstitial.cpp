/*
 * Loads one interstitial and shows it, each as a coroutine that tells its caller through a
 * callback. LoadAd asks the SDK for an ad and waits; the SDK's handler or the time-out, whichever
 * comes first, takes the callback out of loading_ and calls it. ShowAd hands the SDK its event
 * handlers, then waits frame by frame until one of them moves the status off Show and ShowSuccess.
 * The status therefore drives the control flow as well as the reports.
 */
#include "ads/AdmobInterstitial.h"

#include <utility>

#include "ads/AdmobTestUnits.h"
#include "ads/AdsManager.h"
#include "core/StringExtend.h"
#include "engine/app/Time.h"
#include "sdk/ads/MobileAds.h"

namespace Base::Ads {
bool AdmobInterstitial::isCanShowAd() const {
  return ad_ && ad_->CanShowAd();
}

std::string AdmobInterstitial::UnitToLoad() const {
  // The switch also wins over a unit passed to LoadAd, and leaves adUnitId unchanged.
  if (AdsManager::SettingsAds().useAdmobTestAdUnitId)
    return AdmobTestUnit(AdType::Inter, AdsManager::platform);
  return adUnitId;
}

engine::Routine AdmobInterstitial::LoadAd(AdCallback result, std::string unit, std::string placement,
                                          std::string item, float timeOut) {
  AdsManager::Log(TAG() + "InterstitialAd Init");
  if (!unit.empty()) adUnitId = std::move(unit);
  if (!placement.empty()) placementName = std::move(placement);
  if (!item.empty()) itemName = std::move(item);
  sdk::ads::MobileAds* sdk = LoadingSdk();
  if (sdk == nullptr) {
    if (result) result(AdEvent::LoadNotAvaiable, adType);
    co_return;
  }
  const std::string toLoad = UnitToLoad();
  if (toLoad.empty()) {
    AdsManager::LogError(TAG() + "load FAILED: UnitId NULL or Empty --> RETURN!!!");
    if (result) result(AdEvent::LoadNotAvaiable, adType);
    co_return;
  }
  AdsManager::Log(TAG() + "AdRequest: " + StringExtend::Redact(toLoad) + " Settings.useAdmobTestAdUnitId: " +
                  (AdsManager::SettingsAds().useAdmobTestAdUnitId ? "True" : "False") +
                  " timeOut: " + Seconds(timeOut));
  status(AdEvent::LoadRequest);
  // An ad still ready is shown instead of requesting another, so `result` then hears the show's
  // outcome, ShowSuccess or ShowFailed, not a load event.
  if (isCanShowAd()) {
    status(AdEvent::LoadAvaiable);
    co_await ShowAd(std::move(result), placementName, itemName, 0.25f);
    co_return;
  }
  DestroyAd();
  // Set before the request, so that the handler finds its caller however soon it runs.
  loading_ = std::move(result);
  const double started = engine::Time::unscaledTime();
  sdk->Load(Name(adType), Trimmed(toLoad), {},
            OnMain([this, toLoad, started, timeOut](const std::shared_ptr<sdk::ads::MobileAd>& ad,
                                                    const std::optional<std::string>& error) {
              const std::string took =
                  Seconds(engine::Time::unscaledTime() - started) + "/" + Seconds(timeOut);
              if (error || !ad) {
                AdsManager::LogError(TAG() + "AdRequest loaded: ERROR: " + error.value_or("Unknown Error") +
                                     " " + StringExtend::Redact(toLoad) + " in " + took);
                status(AdEvent::LoadNotAvaiable);
              } else {
                ad_ = ad;
                status(AdEvent::LoadAvaiable);
                AdsManager::Log(TAG() + "AdRequest loaded: " + Name(status()) + " in " + took);
              }
              // A load finishing after its time-out keeps its ad without a caller to tell.
              if (AdCallback caller = std::exchange(loading_, {})) caller(status(), adType);
            }));
  bool timedOut = false;
  co_await WaitForLoad(timeOut, timedOut);
  if (!timedOut) co_return;
  // The time-out does not cancel the request: the handler stays registered and may still fill ad_.
  status(AdEvent::LoadTimeOut);
  AdsManager::LogError(TAG() + "AdRequest: TIME OUT in " + Seconds(engine::Time::unscaledTime() - started));
  if (AdCallback caller = std::exchange(loading_, {})) caller(AdEvent::LoadTimeOut, adType);
}

engine::Routine AdmobInterstitial::ShowAd(AdCallback result, std::string placement, std::string item,
                                          float delayShow) {
  if (!isCanShowAd()) {
    if (result) result(AdEvent::ShowNotAvailable, adType);
    co_return;
  }
  if (!placement.empty()) placementName = std::move(placement);
  if (!item.empty()) itemName = std::move(item);
  // Must be set before the loop at the end, which runs only while the status is Show or
  // ShowSuccess.
  status(AdEvent::Show);
  showing_ = std::move(result);
  sdk::ads::FullScreenContent content;
  // Success is told when the ad opens, not when it closes; taking showing_ here leaves a later
  // failure nobody to call.
  content.opened = OnMain([this] {
    status(AdEvent::ShowSuccess);
    if (AdCallback caller = std::exchange(showing_, {})) caller(AdEvent::ShowSuccess, adType);
  });
  // Closing tells no caller, who heard at the opening; its status change is what ends ShowAd's
  // wait.
  content.closed = OnMain([this] {
    ReleasePause();
    status(AdEvent::Close);
  });
  content.failedToShow = OnMain([this](const std::string& error) {
    ReleasePause();
    status(AdEvent::ShowFailed);
    AdsManager::LogError(TAG() + "AdRequest loaded: ERROR: " + error);
    if (AdCallback caller = std::exchange(showing_, {})) caller(AdEvent::ShowFailed, adType);
  });
  content.paid = OnMain([this](const sdk::ads::AdValue& value) {
    AdsManager::Log(TAG() + "OnAdPaid");
    AdsManager::LogImpressionData(AdMediation::ADMOB, value, adUnitId);
  });
  // Real time: a game the player paused must not hold the ad back.
  if (delayShow > 0) co_await engine::WaitForSecondsRealtime{delayShow};
  // Taken after the delay, right before the show; the closed and failedToShow handlers give it
  // back.
  TakePause();
  ad_->Show(std::move(content));
  while (status() == AdEvent::Show || status() == AdEvent::ShowSuccess) co_await engine::NextFrame{};
}

// Does nothing to the SDK without an ad; the status is left as it was.
void AdmobInterstitial::DestroyAd() {
  if (ad_) ad_->Destroy();
  ad_.reset();
}

}  // namespace Base::Ads
