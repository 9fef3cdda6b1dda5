// What the AdMob ad objects share: a status whose every change is reported to the ads manager with the
// object's type, names and unit, the object's hold on the game pause while its ad covers the game, and
// bounded waits for its loads.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ads/AdNames.h"
#include "ads/OnMain.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace sdk::ads {
class MobileAds;
}

namespace Base::Ads {

class AdmobAdObject : public engine::Behaviour {
 public:
  AdType adType;
  std::string placementName = "default";
  std::string itemName = "default";

  AdEvent status() const { return status_; }
  /// A changed status is stored and reported; an equal one is not.
  void status(AdEvent event);
  /// The ad goes with its object, and the game gets its pause back.
  void OnDestroy() override;

 protected:
  AdmobAdObject(std::string tag, AdType type) : adType(type), tag_(std::move(tag)) {}

  const std::string& TAG() const { return tag_; }
  /// The unit reported with the statuses.
  virtual const std::string& reportedUnit() const = 0;
  /// Drops the ad object of the service, if there is one.
  virtual void DestroyAd() = 0;
  /// Reports `event` without storing it.
  void Report(AdEvent event) const;
  void TakePause();
  void ReleasePause();
  /// Waits while the status is LoadRequest, at most `timeOut` seconds of real time (a paused game must
  /// not hold a load forever); `timedOut` tells whether it was still loading then.
  engine::Routine WaitForLoad(float timeOut, bool& timedOut);
  /// The service to load from: none without services, or while the settings list no network (an
  /// unusable settings asset, logged), so that no load is tried at all then.
  sdk::ads::MobileAds* LoadingSdk() const;
  /// "#0.00", as load times are logged.
  static std::string Seconds(double seconds);
  template <class Action>
  auto OnMain(Action action) {
    return OnMainOf(*this, std::move(action));
  }

 private:
  std::string tag_;
  AdEvent status_ = AdEvent::None;
  /// The type the pause was taken for, while it is held.
  std::optional<AdType> pausedAs_;
};

}  // namespace Base::Ads
