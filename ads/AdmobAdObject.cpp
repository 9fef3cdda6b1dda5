/*
 * Gives AdMob ad objects their common handling of status, game pause, load timeout and SDK access.
 * Status changes go out through Report, and the pause is requested and given back in pairs, at the
 * latest in OnDestroy.
 */
#include "ads/AdmobAdObject.h"

#include <cstdio>

#include "ads/AdsBase.h"
#include "ads/AdsManager.h"
#include "engine/app/Time.h"
#include "sdk/Services.h"

namespace Base::Ads {

void AdmobAdObject::status(AdEvent event) {
  // Setting the current status again reports nothing, so each report marks a real change.
  if (status_ == event) return;
  status_ = event;
  Report(event);
}

void AdmobAdObject::Report(AdEvent event) const {
  ReportStatus(adType, event, placementName, itemName, AdMediation::ADMOB, reportedUnit());
}

void AdmobAdObject::OnDestroy() {
  ReleasePause();
  DestroyAd();
}

void AdmobAdObject::TakePause() {
  if (pausedAs_) return;
  // The type is remembered as it was when the pause was taken, so the release names the same
  // holder even if adType has changed since.
  pausedAs_ = adType;
  RequestPause(AdMediation::ADMOB, adType, true);
}

void AdmobAdObject::ReleasePause() {
  if (!pausedAs_) return;
  // The exchange clears the hold before the request goes out, so a repeated release finds nothing
  // to give back.
  RequestPause(AdMediation::ADMOB, *std::exchange(pausedAs_, std::nullopt), false);
}

engine::Routine AdmobAdObject::WaitForLoad(float timeOut, bool& timedOut) {
  const double until = engine::Time::unscaledTime() + timeOut;
  while (status_ == AdEvent::LoadRequest && engine::Time::unscaledTime() < until)
    co_await engine::NextFrame{};
  // A failed load has left LoadRequest and is no timeout. The flag is written only here, so it
  // must outlive the routine and be read after it ends.
  timedOut = status_ == AdEvent::LoadRequest;
}

std::string AdmobAdObject::Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

// Null has two causes: no listed network, which is logged, or no services, which is silent.
sdk::ads::MobileAds* AdmobAdObject::LoadingSdk() const {
  if (AdsManager::AdsNetwork().empty()) {
    AdsManager::LogWarning(TAG() + "load skipped: the ads settings list no network");
    return nullptr;
  }
  sdk::Services* services = sdk::Services::TryGet();
  return services ? &services->mobileAds() : nullptr;
}

}  // namespace Base::Ads
