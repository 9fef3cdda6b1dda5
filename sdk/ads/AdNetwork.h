// The part the ad network stand-ins share: per-unit scripts, loading, readiness and the play of a shown
// full-screen ad (open, then after its duration the reward and the close in the scripted order, with the
// paid impression). Callbacks come as each unit's scripts deliver them. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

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

 protected:
  AdNetwork(std::string name, ServiceContext& context);

  /// Loads `unitId` of `format`; `done` hears none on a fill, else the error message.
  void LoadUnit(std::string_view format, const std::string& unitId,
                std::function<void(std::optional<std::string> error)> done);
  bool UnitReady(const std::string& unitId) const;
  /// Plays the loaded ad of `unitId`; an unloaded unit fails at once with "no fill".
  void ShowUnit(std::string_view format, const std::string& unitId, ShowHandlers handlers);

 private:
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
};

}  // namespace sdk::ads
