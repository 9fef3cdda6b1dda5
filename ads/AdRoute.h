// The routing of the ads manager's interstitial and rewarded requests, kept as the tables of steps it is
// stated in: for each request and default mediation, the first step whose condition holds serves the
// request, and when the last one does, one AdMob backup format may be started. Run is the one
// interpreter; it reads and acts on the networks through an AdRouteWorld.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ads/AdEvent.h"
#include "ads/AdMediation.h"
#include "ads/AdType.h"

namespace Base::Ads {

/// An ad of one network and format that a step tests and shows, or a backup start initialises.
enum class AdSource : std::uint8_t {
  IronInter,
  IronReward,
  MaxInter,
  MaxReward,
  AdmobInter,
  AdmobReward,
  AdmobRewardInter,
  AdmobMrecInter,
};

AdMediation NetworkOf(AdSource source);

/// When a step serves: its source listed and ready, with the extra condition named; or always.
enum class RouteGuard : std::uint8_t {
  Ready,
  /// Ready and TestForceBackup off.
  ReadyUnforced,
  /// Ready and the request's interstitial-to-reward switch on.
  ReadyInterToReward,
  /// Ready and the request's reward-to-interstitial switch on.
  ReadyRewardToInter,
  /// The last step of every table.
  Otherwise,
};

struct RouteStep {
  RouteGuard guard;
  AdSource source;
  /// The step's event is "ad_" + the requested type + this; empty: no such event.
  std::string_view suffix;
  /// The network that event names.
  AdMediation eventNetwork;
  /// Served as the other kind: the event "ad_" + requested + "_" + other, naming the default mediation.
  bool converted;
  std::string_view log;
};

/// The configuration switch a backup start needs.
enum class BackupSwitch : std::uint8_t {
  Always,
  AdUseBackup,
  AdUseBackupRewardInter,
  AdUseBackupBannerInter
};

/// After the last step: the first row whose switch is on and whose AdMob format is not started yet is
/// started, while AdMob is listed.
struct BackupStart {
  BackupSwitch when;
  AdSource format;
  std::string_view log;
};

struct AdRoute {
  AdType requested;
  AdMediation mediation;
  std::span<const RouteStep> steps;
  /// No backup is started while this ad is loading (status LoadRequest); none: never held back.
  std::optional<AdSource> loading;
  std::string_view loadingLog;
  std::span<const BackupStart> backups;
};

/// The table for `requested` (Inter or Reward) under default `mediation`; nullptr when there is none.
const AdRoute* FindRoute(AdType requested, AdMediation mediation);

/// The switches a request is routed with.
struct RouteFlags {
  bool testForceBackup = false;
  bool interToReward = false;
  bool rewardToInter = false;
  bool adUseBackup = false;
  bool adUseBackupRewardInter = false;
  bool adUseBackupBannerInter = false;
};

/// What the interpreter reads and does; the ads manager's world is the real networks.
class AdRouteWorld {
 public:
  virtual ~AdRouteWorld() = default;
  virtual bool Listed(AdMediation network) const = 0;
  virtual bool Ready(AdSource source) const = 0;
  virtual AdEvent Status(AdSource source) const = 0;
  /// An AdMob format has been initialised.
  virtual bool Started(AdSource format) const = 0;
  virtual void Warn(std::string_view line) = 0;
  /// An analytics event with the request's standard parameters naming `network`.
  virtual void LogEvent(const std::string& name, AdMediation network) = 0;
  /// Shows `source` for the request.
  virtual void Show(AdSource source) = 0;
  /// Initialises AdMob's `format` so that it loads.
  virtual void Start(AdSource format) = 0;
};

/// Serves one request by `route`: the first step whose condition holds is logged, its event sent and its
/// ad shown; when that is the last step, the backup chosen before the show (which starts a reload) is
/// started after it. Answers the step taken.
const RouteStep& Serve(const AdRoute& route, const RouteFlags& flags, AdRouteWorld& world);

}  // namespace Base::Ads
