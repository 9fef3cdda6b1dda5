// A stand-alone AdMob interstitial, as the start-up splash uses: it loads one given unit within a time-out
// (a load that finds an ad already loaded shows it at once) and shows it with the game paused.
#pragma once

#include <memory>
#include <string>

#include "ads/AdmobAdObject.h"

namespace sdk::ads {
class MobileAd;
}

namespace Base::Ads {

class AdmobInterstitial final : public AdmobAdObject {
 public:
  std::string adUnitId;

  AdmobInterstitial() : AdmobAdObject("ADMOB INTER ", AdType::AppOpen) {}

  /// An ad is loaded and the service can show it.
  bool isCanShowAd() const;
  /// Non-empty arguments replace the object's unit and names; `result` hears the load's outcome once.
  engine::Routine LoadAd(AdCallback result, std::string unit, std::string placement, std::string item,
                         float timeOut);
  /// Shows the loaded ad after `delayShow` seconds and ends when it has closed or failed.
  engine::Routine ShowAd(AdCallback result, std::string placement, std::string item, float delayShow);
  void DestroyAd() override;

 private:
  const std::string& reportedUnit() const override { return adUnitId; }
  /// The unit a load asks for: the test unit when the settings say so.
  std::string UnitToLoad() const;

  std::shared_ptr<sdk::ads::MobileAd> ad_;
  /// The caller of the load under way, until it hears its outcome.
  AdCallback loading_;
  /// The caller of the show under way, until it hears its outcome.
  AdCallback showing_;
};

}  // namespace Base::Ads
