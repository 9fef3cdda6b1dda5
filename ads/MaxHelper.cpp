/*
 * Takes the unit ids from the ads settings in Init, after which the load and banner methods test
 * those strings first. An empty id ends such a call with a log line, and a present one leads to no
 * more than log lines, flags and status changes. Init has to come before the rest, because the ids
 * start out empty.
 */
#include "ads/MaxHelper.h"

#include <exception>

#include "ads/AdsManager.h"
#include "core/StringExtend.h"

namespace Base::Ads {
void MaxHelper::Init() {
  try {
    const AdUnitIdBase& ids = AdsManager::SettingsAds().MaxIds(AdsManager::platform);
    bannerId = Trimmed(ids.bannerUnitId);
    interId = Trimmed(ids.interUnitId);
    rewardId = Trimmed(ids.rewaredUnitId);
    mrecUnitId = Trimmed(ids.mrecUnitId);
    appOpenUnitId = Trimmed(ids.appOpenUnitId);
  } catch (const std::exception& e) {
    // An exception partway through leaves the ids assigned before it in place and the remaining
    // ones at their earlier values.
    AdsManager::LogException(e);
  }
}

void MaxHelper::RewardInit() {
  if (rewardId.empty()) AdsManager::LogError(TAG() + "Reward Id is NULL or EMPTY --> return");
}

void MaxHelper::InterInit() {
  if (interId.empty()) AdsManager::LogError(TAG() + "Inter Id is NULL or EMPTY --> return");
}

void MaxHelper::Load(AdFormat& format) {
  if (format.type == AdType::Reward) return RewardInit();
  if (interId.empty()) return InterInit();
  SetStatus(format, AdEvent::LoadRequest);
  AdsManager::LogError(TAG() + "InterLoad");
}

// The placement and item are stored before the callback runs, so the format already describes this
// show when the failure is reported. The callback comes ahead of the wait, so the caller hears
// ShowFailed without waiting for the end of the frame.
engine::Routine MaxHelper::Show(AdFormat& format, AdCallback callback, std::string placement,
                                std::string item) {
  if (!format.isInit) (format.type == AdType::Reward) ? RewardInit() : InterInit();
  format.placement = std::move(placement);
  format.item = std::move(item);
  if (callback) callback(AdEvent::ShowFailed, format.type);
  co_await engine::EndOfFrame{};
}

bool MaxHelper::BannerIdMissing() const {
  if (!bannerId.empty()) return false;
  AdsManager::LogError(TAG() + "Banner Id is NULL or EMPTY --> return");
  return true;
}

void MaxHelper::BannerInit() {
  if (BannerIdMissing()) return;
  const bool off = AdsManager::IsNotShowAds();
  AdsManager::Log(TAG() + "Init Banner Id" + StringExtend::Redact(bannerId) +
                  " IsNotShowAds: " + (off ? "True" : "False"));
  if (off) return;
  // Reached only with an id present and ads not switched off, so an early return leaves the flag
  // as it was.
  BannerIsInit = true;
  BannerLoad();
}

void MaxHelper::BannerLoad() {
  if (BannerIdMissing()) return;
  AdsManager::Log(
      TAG() + "LoadBanner: " + std::to_string(static_cast<int>(AdsManager::SettingsAds().bannerPosition)));
}

void MaxHelper::BannerDestroy() {
  // There is no MAX banner to destroy; a missing id is still worth its line.
  BannerIdMissing();
}

void MaxHelper::MrecShow() {
  MRecInit();
  MRecLoad();
  SetStatus(rectangle, AdEvent::ShowRequest);
  // No MAX medium rectangle is ever ready here.
  SetStatus(rectangle, AdEvent::ShowNotAvailable);
}

void MaxHelper::MRecInit() {
  // The flag is set only once an id is present, so a call with an empty id logs the error again
  // each time and a later call can still succeed.
  if (!MRecIsInit) {
    if (mrecUnitId.empty()) return AdsManager::LogError(TAG() + "MRec Id is NULL or EMPTY");
    MRecIsInit = true;
  }
  AdsManager::Log(TAG() + "MRec: " + StringExtend::Redact(mrecUnitId));
}

void MaxHelper::MRecLoad() {
  if (mrecUnitId.empty()) return AdsManager::Log(TAG() + "MRec: adUnitId NULL or EMPTY --> return");
  if (rectangle.status == AdEvent::LoadRequest) return AdsManager::Log(TAG() + "MRec: is loading --> return");
  SetStatus(rectangle, AdEvent::LoadRequest);
}

}  // namespace Base::Ads
