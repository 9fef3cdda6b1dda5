// Stand-in for the AdMob SDK: initialisation with a completion status, the switch that keeps mediation
// adapters from starting, and the loading of full-screen ad objects per unit with a request.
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

 private:
  friend class MobileAd;
  std::atomic<bool> initialized_{false};
};

}  // namespace sdk::ads
