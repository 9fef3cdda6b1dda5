/*
 * Keeps one banner through loading, placement, showing, hiding and destruction. IELoadAd picks a
 * unit, creates the banner and waits for OnLoaded, OnLoadFailed or the time-out, the first of
 * which takes the caller out of loading_. DestroyAd and each created banner raise load_, and the
 * load and impression handlers compare it with the number they captured, so an old banner's load
 * events cannot change the state of a new one. isReady and ad_ together say whether there is
 * something to show.
 */
#include "ads/AdmobMrec.h"

#include <exception>
#include <utility>

#include "ads/AdmobHelper.h"
#include "ads/AdmobTestUnits.h"
#include "ads/AdsManager.h"
#include "core/StringExtend.h"
#include "engine/app/Time.h"
#include "sdk/ads/MobileAds.h"

namespace Base::Ads {
void AdmobMrec::InitAd(std::vector<std::string> list) {
  if (AdsManager::IsNotShowAds()) return;
  mrecAdUnitIdList = std::move(list);
  if (mrecAdUnitId.empty() && !mrecAdUnitIdList.empty()) mrecAdUnitId = mrecAdUnitIdList.front();
}

engine::Routine AdmobMrec::IELoadAd(Result result, std::string adUnitId, std::string placement,
                                    std::string item, float timeOut) {
  co_await IELoadAd(std::move(result), adPosition, adPositionOffset, std::move(adUnitId),
                    std::move(placement), std::move(item), timeOut);
}

engine::Routine AdmobMrec::IELoadAd(Result result, BannerPos position, AdOffset offset, std::string adUnitId,
                                    std::string placement, std::string item, float timeOut) {
  co_await engine::NextFrame{};
  adPosition = position;
  adPositionOffset = offset;
  placementName = std::move(placement);
  itemName = std::move(item);
  sdk::ads::MobileAds* sdk = LoadingSdk();
  if (sdk == nullptr) {
    if (result) result(ad_, AdEvent::LoadNotAvaiable);
    co_return;
  }
  // One request at a time: the second caller hears LoadRequest and the first stays in loading_.
  // The position stored above still counts, since OnLoaded places the banner again.
  if (status() == AdEvent::LoadRequest) {
    AdsManager::LogWarning(TAG() + "is loading --> return");
    if (result) result(ad_, AdEvent::LoadRequest);
    co_return;
  }
  if (isCanShowAd()) {
    Report(AdEvent::LoadRequest);
    Report(AdEvent::LoadAvaiable);
    AdsManager::LogWarning(TAG() + "is ready --> return");
    if (result) result(ad_, AdEvent::LoadAvaiable);
    co_return;
  }
  DestroyAd();
  // An empty list leaves the unit as it is: "no unit" unless one was given.
  if (!mrecAdUnitIdList.empty()) {
    // OnLoadFailed raises the index without a bound, so it is wrapped here: with three units a
    // failure at index 2 makes it 3, and 3 % 3 starts again at 0.
    mrecAdUnitIdIndex %= mrecAdUnitIdList.size();
    mrecAdUnitId = mrecAdUnitIdList[mrecAdUnitIdIndex];
  }
  const bool test = AdsManager::SettingsAds().useAdmobTestAdUnitId;
  if (test) mrecAdUnitId = AdmobTestUnit(AdType::Mrec, AdsManager::platform);
  // Comes last so that it wins over both the list and the test unit.
  if (!adUnitId.empty()) mrecAdUnitId = std::move(adUnitId);
  if (mrecAdUnitId.empty()) {
    AdsManager::LogError(TAG() + "load FAILED: UnitId NULL or Empty --> RETURN!!!");
    if (result) result(ad_, AdEvent::LoadNotAvaiable);
    co_return;
  }
  AdsManager::Log(TAG() + "Load: " + StringExtend::Redact(mrecAdUnitId) +
                  " Settings.useAdmobTestAdUnitId: " + (test ? "True" : "False"));
  ad_ = sdk->CreateBanner(Trimmed(mrecAdUnitId), sdk::ads::BannerView::kMediumRectangle,
                          sdk::ads::BannerAnchor::Custom);
  Place();
  // Example: the first load leaves load_ at 2 (DestroyAd made it 1); the next one drops that
  // banner, making it 3, and takes 4, so late load events that captured 2 are ignored.
  const std::uint64_t load = ++load_;
  const double started = engine::Time::unscaledTime();
  sdk::ads::BannerEvents events;
  events.loaded = OnMain([this, load] {
    if (load == load_) OnLoaded();
  });
  events.loadFailed = OnMain([this, load, started, timeOut](const std::string& error) {
    if (load == load_) OnLoadFailed(error, started, timeOut);
  });
  events.impressionRecorded = OnMain([this, load] {
    if (load == load_) status(AdEvent::ShowSuccess);
  });
  events.paid = OnMain([this](const sdk::ads::AdValue& value) {
    AdsManager::LogImpressionData(AdMediation::ADMOB, value, mrecAdUnitId);
  });
  status(AdEvent::LoadRequest);
  loading_ = std::move(result);
  ad_->LoadAd({}, std::move(events));
  bool timedOut = false;
  co_await WaitForLoad(timeOut, timedOut);
  if (!timedOut) co_return;
  // The banner and its number are kept, so a late load still reaches OnLoaded and becomes ready;
  // leaving LoadRequest also lets the next IELoadAd get past its loading check.
  status(AdEvent::LoadTimeOut);
  AdsManager::LogError(TAG() + "AdRequest : TIME OUT in " + Seconds(engine::Time::unscaledTime() - started));
  if (Result caller = std::exchange(loading_, {})) caller(ad_, AdEvent::LoadTimeOut);
}

void AdmobMrec::OnLoaded() {
  // Set before the caller is told, so that isCanShowAd already holds inside the callback.
  isReady = true;
  status(AdEvent::LoadAvaiable);
  AdsManager::Log(TAG() + "AdRequest loaded: " + StringExtend::Redact(mrecAdUnitId));
  if (Result caller = std::exchange(loading_, {})) caller(ad_, AdEvent::LoadAvaiable);
  if (!ad_) return;  // the caller dropped it
  Place();
  if (ShowWhenLoaded()) {
    status(AdEvent::ShowRequest);
    status(AdEvent::Show);
    ad_->Show();
  } else {
    ad_->Hide();
  }
}

bool AdmobMrec::ShowWhenLoaded() const {
  return AdsManager::IsShowBannerRectangleRequest;
}

void AdmobMrec::OnLoadFailed(const std::string& error, double started, float timeOut) {
  status(AdEvent::LoadNotAvaiable);
  AdsManager::LogError(TAG() + "AdRequest loaded: " + error + " " + StringExtend::Redact(mrecAdUnitId) +
                       " in " + Seconds(engine::Time::unscaledTime() - started) + "/" + Seconds(timeOut));
  DestroyAd();
  ++mrecAdUnitIdIndex;  // the next load tries the next unit
  // Called last: the banner is gone, the index moved and the status off LoadRequest, so the
  // callback may load again at once.
  if (Result caller = std::exchange(loading_, {})) caller(nullptr, AdEvent::LoadNotAvaiable);
}

// A std::exception from the placement is logged and goes no further, so the load or show calling
// this carries on.
void AdmobMrec::Place() {
  if (!ad_) return;
  try {
    AdmobHelper::SetAdCustomPosition(ad_.get(), adPosition, adPositionOffset, 300, 250);
  } catch (const std::exception& e) {
    AdsManager::LogException(e);
  }
}

void AdmobMrec::ShowAd(BannerPos position, AdOffset offset) {
  if (!ad_) return;
  adPosition = position;
  adPositionOffset = offset;
  Place();
  status(AdEvent::Show);
  ad_->Show();
}

void AdmobMrec::ShowAd() {
  ShowAd(adPosition, adPositionOffset);
}

// The banner stays loaded, so ShowAd can bring it back without a new request.
void AdmobMrec::HideAd() {
  if (!ad_) return;
  status(AdEvent::Close);
  ad_->Hide();
}

void AdmobMrec::DestroyAd() {
  if (ad_) ad_->Destroy();
  ad_.reset();
  isReady = false;
  ++load_;  // what a dropped banner still reports reaches nothing
}

}  // namespace Base::Ads
