/*
 * Runs a single app-open ad from load to close. WaitUntilShow is the whole path: with no ad ready
 * it picks the unit, starts a load and polls the status frame by frame, then hands over to
 * IEShowAd, which shows the ad and waits until the status moves on. The service's answers come
 * back through OnMain and change the status, OpenAd and the stored onResult, and the waiting
 * routines learn of them by polling.
 */
#include "ads/AdmobAppOpen.h"

#include <utility>

#include "ads/AdmobTestUnits.h"
#include "ads/AdsManager.h"
#include "core/StringExtend.h"
#include "engine/app/Time.h"
#include "sdk/ads/MobileAds.h"

namespace Base::Ads {

bool AdmobAppOpen::isReady() const {
  return OpenAd && OpenAd->CanShowAd();
}

// onResult is emptied before the call, so an outcome is passed on at most once, and a callback
// that starts another show does not have its newly stored callback wiped afterwards.
void AdmobAppOpen::Answer(AdEvent event) {
  if (AdCallback caller = std::exchange(onResult, {})) caller(event, adType);
}

engine::Routine AdmobAppOpen::WaitUntilShow(AdCallback result, std::string placement, std::string item,
                                            float timeOut) {
  placementName = placement;
  itemName = item;
  onResult = result;
  if (!isReady()) {
    co_await DOInitAd();
    DOLoadAd();
    const double until = engine::Time::unscaledTime() + timeOut;
    // When DOLoadAd starts no load and none is running, the status is not LoadRequest, so the loop
    // ends at once and IEShowAd answers ShowNotAvailable.
    while (status() == AdEvent::LoadRequest && engine::Time::unscaledTime() < until)
      co_await engine::NextFrame{};
    // Moving the status off LoadRequest lets a later call load again, since DOLoadAd refuses while
    // that status stands. An ad that arrives after the limit is still stored and can serve the
    // next show.
    if (status() == AdEvent::LoadRequest) {
      status(AdEvent::LoadTimeOut);
      Answer(AdEvent::LoadTimeOut);
      co_return;
    }
  }
  co_await IEShowAd(onResult, std::move(placement), std::move(item));
}

engine::Routine AdmobAppOpen::DOInitAd() {
  const bool test = AdsManager::SettingsAds().useAdmobTestAdUnitId;
  appOpenAdUnitId = test ? AdmobTestUnit(AdType::AppOpen, AdsManager::platform)
                         : AdsManager::SettingsAds().AdmobIds(AdsManager::platform).appOpenId().value_or("");
  AdsManager::Log(TAG() + "AppOpenAd: " + StringExtend::Redact(appOpenAdUnitId) +
                  " Settings.useAdmobTestAdUnitId: " + (test ? "True" : "False"));
  co_await engine::NextFrame{};
}

void AdmobAppOpen::DOLoadAd() {
  if (appOpenAdUnitId.empty()) return AdsManager::Log(TAG() + "Load: adUnitId NULL or EMPTY --> return");
  if (status() == AdEvent::LoadRequest) return AdsManager::Log(TAG() + "Load: is loading --> return");
  if (isReady()) return status(AdEvent::LoadAvaiable);
  sdk::ads::MobileAds* sdk = LoadingSdk();
  if (sdk == nullptr) return;
  DestroyAd();
  status(AdEvent::LoadRequest);
  const double started = engine::Time::unscaledTime();
  // Copied because DOInitAd can change the member before the answer comes, and the log has to name
  // the unit this load asked for.
  const std::string unit = appOpenAdUnitId;
  sdk->Load(Name(adType), Trimmed(unit), {},
            OnMain([this, unit, started](const std::shared_ptr<sdk::ads::MobileAd>& ad,
                                         const std::optional<std::string>& error) {
              const std::string took = Seconds(engine::Time::unscaledTime() - started);
              if (error || !ad) {
                AdsManager::LogError(TAG() + "AdRequest: " + StringExtend::Redact(unit) +
                                     " with error: " + error.value_or("Unknown Error") + " in " + took);
                // The status stays LoadRequest: the wait of WaitUntilShow ends it at its limit.
                Answer(AdEvent::LoadNotAvaiable);
                return;
              }
              OpenAd = ad;
              status(AdEvent::LoadAvaiable);
              AdsManager::Log(TAG() + " isLoaded " + took);
            }));
}

engine::Routine AdmobAppOpen::IEShowAd(AdCallback result, std::string placement, std::string item) {
  placementName = std::move(placement);
  itemName = std::move(item);
  onResult = std::move(result);
  status(AdEvent::ShowRequest);
  if (!isReady()) {
    status(AdEvent::ShowNotAvailable);
    DestroyAd();
    Answer(AdEvent::ShowNotAvailable);
    co_return;
  }
  ReleasePause();
  status(AdEvent::Show);
  sdk::ads::FullScreenContent content;
  content.opened = [] {};
  content.closed = OnMain([this] { OnClose(); });
  content.failedToShow = OnMain([this](const std::string& error) { OnShowFailed(error); });
  content.impressionRecorded = OnMain([this] { status(AdEvent::ShowSuccess); });
  content.paid = OnMain([this](const sdk::ads::AdValue& value) {
    // App-open revenue is not reported to the revenue services.
    AdsManager::Log(TAG() + " CurrencyCode: " + value.currencyCode + " Value: " +
                    std::to_string(value.valueMicros) + " Precision: " + std::to_string(value.precision));
  });
  // Called in place and not through Answer, so that the callback stays stored for the closing
  // outcome.
  if (onResult) onResult(AdEvent::Show, adType);
  co_await engine::WaitForSecondsRealtime{0.25f};
  // The pause starts only after the caller has heard Show and the quarter second has passed;
  // OnClose and OnShowFailed give it back.
  TakePause();
  OpenAd->Show(std::move(content));
  // Until it closes or fails, so that what follows the ad waits for it.
  while (status() == AdEvent::Show || status() == AdEvent::ShowSuccess) co_await engine::NextFrame{};
}

// Both Close and None end the loop in IEShowAd, which waits only on Show and ShowSuccess.
void AdmobAppOpen::OnClose() {
  ReleasePause();
  status(AdEvent::Close);
  DestroyAd();
  Answer(AdEvent::Close);
  status(AdEvent::None);
}

void AdmobAppOpen::OnShowFailed(const std::string& error) {
  ReleasePause();
  status(AdEvent::ShowFailed);
  AdsManager::LogError(TAG() + "OnShowFailed: " + StringExtend::Redact(appOpenAdUnitId) +
                       " with error: " + error);
  DestroyAd();
  Answer(AdEvent::ShowFailed);
}

void AdmobAppOpen::DestroyAd() {
  if (OpenAd) OpenAd->Destroy();
  OpenAd.reset();
}

}  // namespace Base::Ads
