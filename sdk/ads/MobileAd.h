// A loaded full-screen ad of the AdMob stand-in (rewarded, interstitial or rewarded interstitial): whether
// it can be shown, its show with content events and the reward, its paid events, and its destruction.
// An ad shows once; it is made by MobileAds::Load and must not outlive the services.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sdk::ads {

class MobileAds;

/// A paid event: the value in millionths of `currencyCode`.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
  int precision = 0;
};

/// What the network's revenue is worth as AdMob reports it.
AdValue ToAdValue(double revenue, const std::string& currency);

struct FullScreenContent {
  std::function<void()> opened;
  std::function<void(const std::string& error)> failedToShow;
  std::function<void()> impressionRecorded;
  std::function<void()> closed;
  std::function<void(const AdValue&)> paid;
};

class MobileAd {
 public:
  MobileAd(MobileAds& network, std::string format, std::string unit);

  const std::string& unit() const { return unit_; }
  std::string ResponseInfo() const { return "stand-in " + format_ + " response"; }
  /// Loaded, not yet shown and not destroyed.
  bool CanShowAd() const;
  /// `onReward` (amount 1) is for the rewarded formats; interstitials pass none.
  void Show(FullScreenContent content, std::function<void(int amount)> onReward = {});
  void Destroy();

 private:
  MobileAds& network_;
  const std::string format_;
  const std::string unit_;
  bool used_ = false;
};

}  // namespace sdk::ads
