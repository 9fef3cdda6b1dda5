/*
 * Forwards a full-screen ad's show to the network, wrapping the caller's content events in
 * ShowHandlers and converting paid revenue to an AdValue on the way back. Show and Destroy share
 * used_, so after either one CanShowAd stays false even if the network has the unit ready again.
 */
#include "sdk/ads/MobileAd.h"

#include <cmath>

#include "sdk/ads/MobileAds.h"

namespace sdk::ads {

AdValue ToAdValue(double revenue, const std::string& currency) {
  // Rounds to the nearest millionth instead of cutting off: a revenue of 0.0125 becomes 12500.
  return {static_cast<std::int64_t>(std::llround(revenue * 1'000'000)), currency, 3};
}

MobileAd::MobileAd(MobileAds& network, std::string format, std::string unit)
    : network_(network), format_(std::move(format)), unit_(std::move(unit)) {}

bool MobileAd::CanShowAd() const {
  return !used_ && network_.UnitReady(unit_);
}

void MobileAd::Show(FullScreenContent content, std::function<void(int)> onReward) {
  used_ = true;
  ShowHandlers handlers;
  handlers.opened = [content] {
    content.opened();
    // An interstitial's impression counts as soon as it is on screen.
    if (content.impressionRecorded) content.impressionRecorded();
  };
  handlers.failed = content.failedToShow;
  // Without a reward callback, completed still gets an empty lambda, so the handler is never an
  // unset function.
  if (onReward)
    handlers.completed = [onReward] { onReward(1); };
  else
    handlers.completed = [] {};
  handlers.closed = content.closed;
  handlers.paid = [paid = content.paid](double revenue, const std::string& currency) {
    if (paid) paid(ToAdValue(revenue, currency));
  };
  network_.ShowUnit(format_, unit_, std::move(handlers));
}

void MobileAd::Destroy() {
  used_ = true;
}

}  // namespace sdk::ads
