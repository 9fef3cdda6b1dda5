/*
 * Passes a banner's calls on to the network that made it, naming the banner by id and translating
 * its events to the network's handlers. The view holds no loading or visibility state of its own.
 */
#include "sdk/ads/BannerView.h"

#include <algorithm>
#include <cmath>

#include "sdk/ads/MobileAds.h"

namespace sdk::ads {

// A width of 360 gives 56.25, rounded to 56; 640 gives 100, cut to 90.
BannerView::Size BannerView::AnchoredAdaptive(double width) {
  // Phones get a strip about a sixth of its width high, within the network's 50 to 90 units.
  return {width, std::clamp(std::round(width / 6.4), 50.0, 90.0)};
}

BannerView::BannerView(MobileAds& network, std::uint64_t id, std::string unit, Size size)
    : network_(network), networkLife_(network.lifetime()), id_(id), unit_(std::move(unit)), size_(size) {}

BannerView::~BannerView() {
  Destroy();
}

void BannerView::LoadAd(const AdRequest& request, BannerEvents events) {
  // This test must come before any use of network_, a plain reference that dangles once the
  // network is gone.
  if (networkLife_.expired()) return;
  network_.Record("LoadBanner", {{"unit", unit_}, {"extras", request.extras}});
  BannerHandlers handlers;
  handlers.loaded = events.loaded;
  handlers.failed = events.loadFailed;
  handlers.impression = events.impressionRecorded;
  handlers.paid = [paid = events.paid](double revenue, const std::string& currency) {
    // The wrapper itself is never empty, so the owner's handler is tested here.
    if (paid) paid(ToAdValue(revenue, currency));
  };
  network_.LoadBanner(id_, std::move(handlers));
}

void BannerView::Show() {
  if (networkLife_.expired()) return;
  network_.SetBannerVisible(id_, true);
}

void BannerView::Hide() {
  if (networkLife_.expired()) return;
  network_.SetBannerVisible(id_, false);
}

void BannerView::SetPosition(int x, int y) {
  if (networkLife_.expired()) return;
  network_.PlaceBanner(id_, BannerAnchor::Custom, x, y);
}

// May be repeated, as the destructor does after an explicit call: erasing an id that is gone
// changes nothing.
void BannerView::Destroy() {
  if (networkLife_.expired()) return;
  network_.DestroyBanner(id_);
}

}  // namespace sdk::ads
