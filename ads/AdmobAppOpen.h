// The AdMob app-open ad shown when the player comes back to the game: loaded on demand, waited for
// within a limit, shown with the game paused, and destroyed after each show.
#pragma once

#include <memory>
#include <string>

#include "ads/AdmobAdObject.h"

namespace sdk::ads {
class MobileAd;
}

namespace Base::Ads {

class AdmobAppOpen final : public AdmobAdObject {
 public:
  std::string appOpenAdUnitId;

  AdmobAppOpen() : AdmobAdObject("ADMOB APPOPEN ", AdType::AppOpen) { placementName = "app_open"; }

  /// An ad is loaded and can be shown.
  bool isReady() const;
  /// Shows a loaded ad, or loads one and waits for it at most `timeOut` seconds of real time first;
  /// ends when the ad has closed or failed. `result` hears Show and then one outcome.
  engine::Routine WaitUntilShow(AdCallback result, std::string placement, std::string item, float timeOut);
  /// Takes the platform's app-open unit (the test unit when the settings say so).
  engine::Routine DOInitAd();
  void DOLoadAd();
  engine::Routine IEShowAd(AdCallback result, std::string placement, std::string item);
  void DestroyAd() override;

 private:
  const std::string& reportedUnit() const override { return appOpenAdUnitId; }
  void OnClose();
  void OnShowFailed(const std::string& error);
  void Answer(AdEvent event);

  std::shared_ptr<sdk::ads::MobileAd> OpenAd;
  AdCallback onResult;
};

}  // namespace Base::Ads
