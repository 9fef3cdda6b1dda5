// The part the ad network stand-ins share: per-unit scripts, loading, readiness and the play of a shown
// full-screen ad (open, then after its duration the reward and the close in the scripted order, with the
// paid impression). Callbacks come as each unit's scripts deliver them. Safe to use from any thread.
#pragma once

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
  std::string network;
  std::string format;
  std::string unit;
  double seconds = 0;
};

class AdNetwork : public StandIn {
 public:
  /// The scripts of `unit` (created from the "Load" and "Show" scripts on first use).
  AdUnitScript& unit(std::string_view unitId);
  /// Ads of `format` played to their end (completed delivered), over every unit.
  int completions(std::string_view format) const;
  /// The ad being played, if one is.
  std::optional<Presentation> showing() const;

 protected:
  AdNetwork(std::string name, ServiceContext& context);

  /// Loads `unitId` of `format`; `done` hears none on a fill, else the error message.
  void LoadUnit(std::string_view format, const std::string& unitId,
                std::function<void(std::optional<std::string> error)> done);
  bool UnitReady(const std::string& unitId) const;
  /// Plays the loaded ad of `unitId`; an unloaded unit fails at once with "no fill".
  void ShowUnit(std::string_view format, const std::string& unitId, ShowHandlers handlers);

 private:
  void EndShow(const std::string& format, const std::string& unitId, bool early,
               const ShowHandlers& handlers);

  mutable std::mutex mutex_;
  std::map<std::string, AdUnitScript, std::less<>> units_;
  std::set<std::string, std::less<>> loaded_;
  std::optional<Presentation> showing_;
  std::map<std::string, int, std::less<>> completions_;
};

}  // namespace sdk::ads
