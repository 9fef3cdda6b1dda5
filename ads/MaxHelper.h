// The MAX slot: it starts no SDK, reads its unit ids, is never ready and fails every show at once, so
// the ads manager's fallbacks move on to the next network; its banner only logs and its medium rectangle
// is never available.
#pragma once

#include <string>

#include "ads/AdsBase.h"

namespace Base::Ads {

class MaxHelper final : public AdsBase<MaxHelper> {
 public:
  std::string interId, rewardId, bannerId, appOpenUnitId, mrecUnitId;
  bool BannerIsInit = false;
  bool MRecIsInit = false;
  /// Reported with type Mrec, its placement and item both "default".
  AdFormat rectangle{AdType::Mrec};

  MaxHelper() : AdsBase(AdMediation::MAX) {}

  void Init();
  bool RewardIsReady() const { return false; }
  bool InterIsReady() const { return false; }
  void RewardInit();
  void InterInit();
  void Load(AdFormat& format);

  void BannerInit();
  void BannerLoad();
  void BannerDestroy();
  AdEvent StatusRectangle() const { return rectangle.status; }
  void MrecShow();
  void MRecInit();
  void MRecLoad();

 private:
  friend AdsBase;
  /// Logs the error an empty banner id is.
  bool BannerIdMissing() const;
  engine::Routine Show(AdFormat& format, AdCallback callback, std::string placement, std::string item);
};

}  // namespace Base::Ads
