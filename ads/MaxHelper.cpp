#include "ads/MaxHelper.h"

#include <exception>

#include "ads/AdsManager.h"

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

void MaxHelper::ShowVideoRewarded(AdCallback callback, const std::string& placement,
                                  const std::string& item) {
  StartCoroutine(Show(reward, std::move(callback), placement, item));
}

void MaxHelper::ShowInterstitial(AdCallback callback, const std::string& placement, const std::string& item) {
  StartCoroutine(Show(inter, std::move(callback), placement, item));
}

engine::Routine MaxHelper::Show(AdFormat& format, AdCallback callback, std::string placement,
                                std::string item) {
  if (!format.isInit) (format.type == AdType::Reward) ? RewardInit() : InterInit();
  format.placement = std::move(placement);
  format.item = std::move(item);
  if (callback) callback(AdEvent::ShowFailed, format.type);
  co_await engine::EndOfFrame{};
}

}  // namespace Base::Ads
