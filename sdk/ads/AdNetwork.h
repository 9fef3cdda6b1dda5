// The part the ad network stand-ins share: per-unit scripts, loading, readiness, the play of a shown
// full-screen ad (open, then after its duration the reward and the close in the scripted order, with the
// paid impression) and the banners kept on screen (loaded by the unit's load script, paid once per load
// when first displayed). Callbacks come as each unit's scripts deliver them. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/StandIn.h"
#include "sdk/ads/AdUnitScript.h"

namespace sdk::ads {

/// What a shown ad tells its caller, each at most once, in this order: opened or failed; then, after the
/// ad's duration, paid, and completed (the reward, or an interstitial's show success) and closed in the
/// scripted order. An early close skips completed.
struct ShowHandlers {
  std::function<void()> opened;
  std::function<void(const std::string& error)> failed;
  std::function<void()> completed;
  std::function<void()> closed;
  std::function<void(double revenue, const std::string& currency)> paid;
};

/// The ad on screen, for the test-ad card a window build draws.
struct Presentation {
  /// Tells one play from the next, also of the same unit.
  std::uint64_t id = 0;
  std::string network;
  std::string format;
  std::string unit;
  /// How long it plays (frames counted at 60 a second); infinite for a show that never ends.
  double seconds = 0;
  double closableAfterSeconds = 0;
};

/// Where a banner sits: centred at the top or the bottom of the safe area, or where its owner put it.
enum class BannerAnchor { Top, Bottom, Custom };

/// A banner or medium rectangle on screen, for the test cards a window build draws.
struct BannerPresentation {
  std::uint64_t id = 0;
  std::string network;
  std::string format;
  std::string unit;
  /// Top-left corner and size in density-independent units, from the screen's top-left.
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// What a banner tells its owner: loaded or failed for each load; paid then impression at its first
/// display after a load.
struct BannerHandlers {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failed;
  std::function<void(double revenue, const std::string& currency)> paid;
  std::function<void()> impression;
};

/// The screen's safe area in pixels, its lower edge measured from the bottom of the screen.
struct SafeArea {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

class AdNetwork : public StandIn {
 public:
  /// The scripts of `unit` (created from the "Load" and "Show" scripts on first use).
  AdUnitScript& unit(std::string_view unitId);
  /// Ads of `format` played to their end (completed delivered), over every unit.
  int completions(std::string_view format) const;
  /// The ad being played (the latest, if several are), if one is.
  std::optional<Presentation> showing() const;
  /// The player closes play `id` before its end: it ends now as an early close (paid and closed, never
  /// completed). Answers false when that play has already ended.
  bool CloseEarly(std::uint64_t id);

  /// The banners displayed now, loaded and not hidden, oldest first.
  std::vector<BannerPresentation> banners() const;
  /// Pixels per density-independent unit.
  static double deviceScale();
  /// The whole screen unless a test set a cut-out.
  SafeArea safeArea() const;
  void SetSafeArea(std::optional<SafeArea> area);
  /// Expires when the network goes, so that the objects it made (banner views) can tell.
  std::weak_ptr<const bool> lifetime() const { return lifetime_; }

 protected:
  AdNetwork(std::string name, ServiceContext& context);

  /// Loads `unitId` of `format`; `done` hears none on a fill, else the error message.
  void LoadUnit(std::string_view format, const std::string& unitId,
                std::function<void(std::optional<std::string> error)> done);
  bool UnitReady(const std::string& unitId) const;
  /// Plays the loaded ad of `unitId`; an unloaded unit fails at once with "no fill".
  void ShowUnit(std::string_view format, const std::string& unitId, ShowHandlers handlers);

  /// A banner of `format` for `unitId`, `width` × `height` units, hidden and not loaded; answers its id.
  std::uint64_t CreateBanner(std::string_view format, const std::string& unitId, double width, double height,
                             BannerAnchor anchor);
  /// Loads banner `id` by its unit's load script (the caller records the call); its handlers replace the
  /// earlier ones.
  void LoadBanner(std::uint64_t id, BannerHandlers handlers);
  void SetBannerVisible(std::uint64_t id, bool visible);
  /// Puts banner `id` at `anchor`; (x, y) are its top-left corner for BannerAnchor::Custom.
  void PlaceBanner(std::uint64_t id, BannerAnchor anchor, double x = 0, double y = 0);
  /// Gone banners answer nothing more, not even a load already under way.
  void DestroyBanner(std::uint64_t id);

 private:
  struct Banner {
    BannerPresentation presentation;
    BannerAnchor anchor = BannerAnchor::Bottom;
    BannerHandlers handlers;
    bool loaded = false;
    bool visible = false;
    bool paid = false;
  };
  /// The payment of `banner`'s first display after its load, to deliver once the lock is let go; none
  /// when it has paid or is not displayed. Called with the lock held.
  std::function<void()> PaymentLocked(Banner& banner);
  BannerPresentation Placed(const Banner& banner) const;

  struct Play {
    Presentation presentation;
    ShowHandlers handlers;
    Delivery delivery = Delivery::MainNextFrame;
  };
  /// Ends play `id` once, whichever of its scheduled end and an early close comes first.
  void EndShow(std::uint64_t id, bool early);

  mutable std::mutex mutex_;
  std::map<std::string, AdUnitScript, std::less<>> units_;
  std::set<std::string, std::less<>> loaded_;
  std::uint64_t lastPlay_ = 0;
  std::map<std::uint64_t, Play> plays_;
  std::map<std::string, int, std::less<>> completions_;
  std::uint64_t lastBanner_ = 0;
  std::map<std::uint64_t, Banner> bannerViews_;
  std::optional<SafeArea> safeArea_;
  const std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace sdk::ads
