// A banner of the AdMob stand-in, a strip or a medium rectangle: loaded with a request, shown, hidden,
// moved and destroyed, its events coming as its unit's scripts deliver them. Made by
// MobileAds::CreateBanner; once the services have gone it does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/MobileAd.h"

namespace sdk::ads {

class MobileAds;
struct AdRequest;

/// A banner's events: loaded or failed for each load; at its first display after a load, paid and then
/// the impression recorded.
struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void(const AdValue&)> paid;
  std::function<void()> impressionRecorded;
};

class BannerView {
 public:
  /// Density-independent units.
  struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
  };
  static constexpr Size kBanner{320, 50};
  static constexpr Size kMediumRectangle{300, 250};
  /// The anchored adaptive size for a strip `width` units wide.
  static Size AnchoredAdaptive(double width);

  BannerView(MobileAds& network, std::uint64_t id, std::string unit, Size size);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  const std::string& unit() const { return unit_; }
  /// `events` hear this load and the display that follows it.
  void LoadAd(const AdRequest& request, BannerEvents events);
  void Show();
  void Hide();
  /// Top-left corner in units from the screen's top-left.
  void SetPosition(int x, int y);
  double GetWidthInPixels() const { return size_.width * AdNetwork::deviceScale(); }
  double GetHeightInPixels() const { return size_.height * AdNetwork::deviceScale(); }
  /// Nothing more is heard from it; also done when it is dropped.
  void Destroy();

 private:
  MobileAds& network_;
  const std::weak_ptr<const bool> networkLife_;
  const std::uint64_t id_;
  const std::string unit_;
  const Size size_;
};

}  // namespace sdk::ads
