/*
 * Puts AdMob-shaped calls on top of AdNetwork: a filled load becomes a MobileAd and a banner
 * request a BannerView, each constructed with a reference to this object. Initialize and Load
 * answer through callbacks, while CreateBanner returns its view at once.
 */
#include "sdk/ads/MobileAds.h"

namespace sdk::ads {

MobileAds::MobileAds(ServiceContext& context) : AdNetwork("admob", context) {}

void MobileAds::DisableMediationInitialization() {
  Record("DisableMediationInitialization");
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> done) {
  Record("Initialize");
  const Outcome outcome = script("Initialize").Next();
  if (outcome.result != Outcome::Result::Success) return;
  // The flag is set before done runs, so the callback already sees initialized() as true.
  Deliver("Initialize", outcome, [this, done = std::move(done)] {
    initialized_ = true;
    done({"Ready"});
  });
}

void MobileAds::Load(std::string_view format, const std::string& unit, const AdRequest& request,
                     std::function<void(std::shared_ptr<MobileAd>, std::optional<std::string>)> done) {
  Record("LoadRequest", {{"format", format}, {"unit", unit}, {"extras", request.extras}});
  // The format is copied into a string because the caller's view may be gone by the time the load
  // answers.
  LoadUnit(format, unit, [this, format = std::string(format), unit, done](std::optional<std::string> error) {
    if (error)
      done(nullptr, error);
    else
      done(std::make_shared<MobileAd>(*this, format, unit), std::nullopt);
  });
}

std::shared_ptr<BannerView> MobileAds::CreateBanner(const std::string& unit, BannerView::Size size,
                                                    BannerAnchor anchor) {
  const char* format = size == BannerView::kMediumRectangle ? "Mrec" : "Banner";
  const std::uint64_t id = AdNetwork::CreateBanner(format, unit, size.width, size.height, anchor);
  return std::make_shared<BannerView>(*this, id, unit, size);
}

}  // namespace sdk::ads
