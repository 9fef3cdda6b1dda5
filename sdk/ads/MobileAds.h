// Stand-in for the AdMob SDK: initialisation with a completion status, the switch that keeps mediation
// adapters from starting, the loading of full-screen ad objects per unit with a request, banner views,
// and the device facts banners are placed by.
//
// Threads: completions and ad events come where the scripts deliver them (the main thread at the next
// frame unless scripted otherwise).
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/MobileAd.h"

namespace sdk::ads {

struct InitializationStatus {
  std::string description;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

class MobileAds final : public AdNetwork {
 public:
  explicit MobileAds(ServiceContext& context);

  void DisableMediationInitialization();
  /// The "Initialize" script: success completes after its latency; a failure never completes.
  void Initialize(std::function<void(const InitializationStatus&)> done);
  bool initialized() const { return initialized_; }

  /// Loads `unit` of `format`: `done` gets the ad on a fill, else none and the error message.
  void Load(std::string_view format, const std::string& unit, const AdRequest& request,
            std::function<void(std::shared_ptr<MobileAd>, std::optional<std::string> error)> done);

  /// A hidden banner of `size` for `unit` (format "Banner", or "Mrec" for a medium rectangle) at `anchor`.
  std::shared_ptr<BannerView> CreateBanner(const std::string& unit, BannerView::Size size,
                                           BannerAnchor anchor);
  /// The safe area's width in units.
  double DeviceSafeWidth() const { return safeArea().width / deviceScale(); }

 private:
  friend class MobileAd;
  friend class BannerView;
  std::atomic<bool> initialized_{false};
};

}  // namespace sdk::ads
