// Stand-in for the ironSource mediation SDK: initialisation with an app key and ad units, rewarded video
// and interstitial load and show with availability, the one banner, listeners per format and impression
// data with revenue in USD. ironSource has no unit ids: each format is one unit, named after it.
//
// Threads: listeners are called where the "Load", "Show" and per-unit scripts deliver (the main thread at
// the next frame unless scripted otherwise); set them before the first load.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/AdNetwork.h"

namespace sdk::ads {

struct IronSourceError {
  int code = 0;
  std::string description;
};

/// One impression, as the impression-data listener receives it.
struct ImpressionData {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::string country;
  std::optional<double> revenue;
  std::optional<double> lifetimeRevenue;
};

/// Which play of a format an event belongs to: events of one show never pass for those of the next.
struct IronSourceAdInfo {
  std::uint64_t showId = 0;
};

/// The events of one format: ready, load failed, opened, completed (rewarded, or the interstitial's show
/// succeeded), show failed, closed.
struct IronSourceListener {
  std::function<void()> ready;
  std::function<void(const IronSourceError&)> loadFailed;
  std::function<void(const IronSourceAdInfo&)> opened;
  std::function<void(const IronSourceAdInfo&)> completed;
  std::function<void(const IronSourceError&)> showFailed;
  std::function<void(const IronSourceAdInfo&)> closed;
};

/// The banner's events: loaded, load failed, and its screen presented (its first display after a load).
struct IronSourceBannerListener {
  std::function<void()> loaded;
  std::function<void(const IronSourceError&)> loadFailed;
  std::function<void()> screenPresented;
};

enum class IronSourceBannerSize {
  /// 320 × 50.
  Banner,
  /// The safe area's width, 50 high.
  Smart,
};

class IronSource final : public AdNetwork {
 public:
  static constexpr std::string_view kRewardedVideo = "rewardedVideo";
  static constexpr std::string_view kInterstitial = "interstitial";
  static constexpr std::string_view kBanner = "banner";

  explicit IronSource(ServiceContext& context);

  void ValidateIntegration();
  void SetAdaptersDebug(bool enabled);
  void SetMetaData(std::string_view key, std::string_view value);
  void SetConsent(bool consent);
  void ShouldTrackNetworkState(bool track);
  /// The "Initialize" script: success calls `completed` after its latency; a failure never completes.
  /// The key is recorded redacted.
  void Init(std::string_view appKey, const std::vector<std::string>& adUnits,
            std::function<void()> completed);
  bool initialized() const;

  void SetImpressionDataListener(std::function<void(const ImpressionData&)> listener);
  IronSourceListener rewardedVideo;
  IronSourceListener interstitial;
  IronSourceBannerListener banner;

  void LoadRewardedVideo();
  bool IsRewardedVideoAvailable() const;
  void ShowRewardedVideo(std::string_view placement);
  void LoadInterstitial();
  bool IsInterstitialReady() const;
  void ShowInterstitial(std::string_view placement);

  /// Loads the banner, hidden, at `position` (Top or Bottom), in place of any banner before it.
  void LoadBanner(IronSourceBannerSize size, BannerAnchor position);
  void DisplayBanner();
  void HideBanner();
  void DestroyBanner();

 private:
  void Load(std::string_view format, const IronSourceListener& listener);
  void Show(std::string_view format, std::string_view placement, const IronSourceListener& listener);

  std::atomic<bool> initialized_{false};
  std::atomic<std::uint64_t> shows_{0};
  /// The banner's id while there is one, else 0.
  std::atomic<std::uint64_t> banner_{0};
  std::function<void(const ImpressionData&)> impression_;
};

}  // namespace sdk::ads
