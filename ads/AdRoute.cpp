/*
 * Decides which ad answers an interstitial or rewarded request. Each pair of request and default
 * network has a table of steps in order of preference and a list of backups; FindRoute picks the
 * pair's row in kRoutes and Serve walks it, reaching the networks only through the AdRouteWorld it
 * is given. Each step table ends in an Otherwise row, which serves unconditionally and is the only
 * one after which a backup may be started. FindRoute can answer null, so its result has to be
 * checked before Serve is called.
 */
#include "ads/AdRoute.h"

#include "ads/AdNames.h"

namespace Base::Ads {
namespace {

using enum AdSource;
using enum RouteGuard;
using enum BackupSwitch;
// kNone stands in the rows without a suffix, where Serve does not read eventNetwork: a converted
// step names the route's own mediation instead.
constexpr AdMediation kNone = AdMediation::NONE;
constexpr AdMediation kIron = AdMediation::IRON;
constexpr AdMediation kAdmob = AdMediation::ADMOB;

// ReadyUnforced in the first row lets testForceBackup pass over a ready IRON ad so that the AdMob
// rows get their turn. IronInter returns in the last row, where its show is requested even though
// nothing above could serve.
constexpr RouteStep kInterIron[] = {
    {ReadyUnforced, IronInter, "", kNone, false, "[AdsManager] ShowInterstitial IRON Show"},
    {Ready, AdmobInter, "_iron_admob_inter", kAdmob, false,
     "[AdsManager] ShowInterstitial IRON --> ADMOB Show Inter"},
    {Ready, AdmobRewardInter, "_iron_admob_reward_inter", kAdmob, false,
     "[AdsManager] ShowInterstitial IRON --> ADMOB Show Reward Inter"},
    {Ready, AdmobMrecInter, "_iron_admob_banner_inter", kAdmob, false,
     "[AdsManager] ShowInterstitial IRON --> ADMOB Show Banner Inter"},
    {ReadyInterToReward, IronReward, "", kNone, true,
     "[AdsManager] ShowInterstitial IRON Inter --> IRON Reward"},
    {Otherwise, IronInter, "", kNone, false,
     "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> Try init AdUseBackup"},
};
// At most one row is started per request. With all three switches on and nothing started, the
// first request that falls through starts AdmobInter; a later one moves on to AdmobRewardInter
// once Started reads true for AdmobInter.
constexpr BackupStart kInterIronBackups[] = {
    {AdUseBackup, AdmobInter,
     "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init Inter"},
    {AdUseBackupRewardInter, AdmobRewardInter,
     "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init InterReward"},
    {AdUseBackupBannerInter, AdmobMrecInter,
     "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init InterBanner"},
};

// MaxInter stands only in the last row, so a listed and ready IRON or AdMob ad above is served
// before it.
constexpr RouteStep kInterMax[] = {
    {Ready, IronInter, "_max_iron", kIron, false, "[AdsManager] ShowInterstitial MAX --> IRON Show"},
    {Ready, AdmobInter, "_max_admob_reward", kAdmob, false,
     "[AdsManager] ShowInterstitial MAX --> ADMOB Show"},
    {Ready, AdmobRewardInter, "_max_admob_reward_inter", kAdmob, false,
     "[AdsManager] ShowInterstitial MAX --> ADMOB Show"},
    {Ready, AdmobMrecInter, "_max_admob_banner_inter", kAdmob, false,
     "[AdsManager] ShowInterstitial MAX --> ADMOB Show Banner Inter"},
    {ReadyInterToReward, MaxReward, "", kNone, true,
     "[AdsManager] ShowInterstitial MAX Inter --> MAX Reward"},
    {Otherwise, MaxInter, "", kNone, false,
     "[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> Try init AdUseBackup"},
};
constexpr BackupStart kInterMaxBackups[] = {
    {AdUseBackup, AdmobInter,
     "[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Inter"},
    {AdUseBackupRewardInter, AdmobRewardInter,
     "[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
    {AdUseBackupBannerInter, AdmobMrecInter,
     "[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Banner Inter"},
};

constexpr RouteStep kInterAdmob[] = {
    {Ready, AdmobInter, "_max_admob_reward", kAdmob, false, "[AdsManager] ShowInterstitial ADMOB show"},
    {Ready, AdmobRewardInter, "_max_admob_reward_inter", kAdmob, false,
     "[AdsManager] ShowInterstitial ADMOB --> ADMOB Show"},
    {Ready, AdmobMrecInter, "_max_admob_banner_inter", kAdmob, false,
     "[AdsManager] ShowInterstitial ADMOB --> ADMOB Show Banner Inter"},
    {ReadyInterToReward, AdmobReward, "", kNone, true,
     "[AdsManager] ShowInterstitial ADMOB Inter --> ADMOB Reward"},
    {Otherwise, AdmobInter, "", kNone, false,
     "[AdsManager] ShowInterstitial ADMOB Inter --> NOT AVAIABLE --> Try init AdUseBackup"},
};
// AdmobInter has no row here because it is the route's own format, which the last step already
// shows.
constexpr BackupStart kInterAdmobBackups[] = {
    {AdUseBackupRewardInter, AdmobRewardInter,
     "[AdsManager] ShowInterstitial ADMOB Inter --> NOT AVAIABLE --> ADMOB Init InterReward"},
    {AdUseBackupBannerInter, AdmobMrecInter,
     "[AdsManager] ShowInterstitial ADMOB Inter --> NOT AVAIABLE --> ADMOB Init InterBanner"},
};

// A plain interstitial can answer a rewarded request only through the ReadyRewardToInter row,
// which needs the rewardToInter switch.
constexpr RouteStep kRewardIron[] = {
    {ReadyUnforced, IronReward, "", kNone, false, ""},
    {Ready, AdmobReward, "_iron_admob_reward", kAdmob, false, "[AdsManager] ShowVideoReward IRON --> ADMOB"},
    {Ready, AdmobRewardInter, "_iron_admob_reward_inter", kAdmob, false,
     "[AdsManager] ShowVideoReward IRON --> ADMOB"},
    {ReadyRewardToInter, IronInter, "", kNone, true,
     "[AdsManager] ShowVideoReward IRON Reward --> IRON Inter"},
    {Otherwise, IronReward, "", kNone, false,
     "[AdsManager] ShowVideoReward IRON Reward --> NOT AVAIABLE --> Try init AdUseBackup"},
};
constexpr BackupStart kRewardIronBackups[] = {
    {AdUseBackup, AdmobReward,
     "[AdsManager] ShowInterstitial IRON Reward --> NOT AVAIABLE --> ADMOB Init Reward"},
    {AdUseBackupRewardInter, AdmobRewardInter,
     "[AdsManager] ShowInterstitial IRON Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
};

constexpr RouteStep kRewardMax[] = {
    {Ready, IronReward, "_max_iron", kIron, false, "[AdsManager] ShowVideoReward MAX --> IRON"},
    {Ready, AdmobReward, "_max_admob_reward", kAdmob, false, "[AdsManager] ShowVideoReward MAX --> ADMOB"},
    {Ready, AdmobRewardInter, "_max_admob_reward_inter", kAdmob, false,
     "[AdsManager] ShowVideoReward MAX --> ADMOB RewardInter"},
    {ReadyRewardToInter, MaxInter, "", kNone, true, "[AdsManager] ShowVideoReward MAX Reward --> MAX Inter"},
    {Otherwise, MaxReward, "", kNone, false,
     "[AdsManager] ShowVideoReward MAX Inter --> NOT AVAIABLE --> Try init AdUseBackup"},
};
constexpr BackupStart kRewardMaxBackups[] = {
    {AdUseBackup, AdmobReward,
     "[AdsManager] ShowInterstitial MAX Reward --> NOT AVAIABLE --> ADMOB Init Reward"},
    {AdUseBackupRewardInter, AdmobRewardInter,
     "[AdsManager] ShowInterstitial MAX Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
};

// The first row has neither a suffix nor a conversion, so a rewarded video served by the default
// network itself sends no routing event.
constexpr RouteStep kRewardAdmob[] = {
    {Ready, AdmobReward, "", kNone, false, "[AdsManager] ShowVideoReward ADMOB Show"},
    {Ready, AdmobRewardInter, "_iron_admob_reward_inter", kAdmob, false,
     "[AdsManager] ShowVideoReward ADMOB --> ADMOB RewardInter"},
    {ReadyRewardToInter, AdmobInter, "", kNone, true,
     "[AdsManager] ShowVideoReward ADMOB Reward --> ADMOB Inter"},
    {Otherwise, AdmobReward, "", kNone, false, ""},
};
// An uninitialised rewarded video is started first; only once it is may the rewarded interstitial be.
constexpr BackupStart kRewardAdmobBackups[] = {
    {Always, AdmobReward,
     "[AdsManager] ShowInterstitial ADMOB Reward --> NOT AVAIABLE --> ADMOB Init Reward"},
    {AdUseBackupRewardInter, AdmobRewardInter,
     "[AdsManager] ShowInterstitial ADMOB Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
};

// One row per pair of request and mediation. FindRoute hands out pointers into this table, which
// lives as long as the program. The rewarded rows name no loading ad, so their backups are not
// held back while the rewarded video loads.
const AdRoute kRoutes[] = {
    {AdType::Inter, AdMediation::IRON, kInterIron, IronInter,
     "[AdsManager] ShowInterstitial IRON Inter --> IS LOADING", kInterIronBackups},
    {AdType::Inter, AdMediation::MAX, kInterMax, MaxInter,
     "[AdsManager] ShowInterstitial MAX Inter --> IS LOADING", kInterMaxBackups},
    {AdType::Inter, AdMediation::ADMOB, kInterAdmob, AdmobInter,
     "[AdsManager] ShowInterstitial ADMOB Inter --> IS LOADING", kInterAdmobBackups},
    {AdType::Reward, AdMediation::IRON, kRewardIron, std::nullopt, "", kRewardIronBackups},
    {AdType::Reward, AdMediation::MAX, kRewardMax, std::nullopt, "", kRewardMaxBackups},
    {AdType::Reward, AdMediation::ADMOB, kRewardAdmob, std::nullopt, "", kRewardAdmobBackups},
};

bool Serves(const RouteStep& step, const RouteFlags& flags, const AdRouteWorld& world) {
  if (step.guard == Otherwise) return true;
  // Otherwise has returned by now, so the last step needs neither a listed network nor a ready ad.
  // Listing is tested first, so Ready is not asked about a source of an unlisted network.
  if (!world.Listed(NetworkOf(step.source)) || !world.Ready(step.source)) return false;
  switch (step.guard) {
    case ReadyUnforced:
      return !flags.testForceBackup;
    case ReadyInterToReward:
      return flags.interToReward;
    case ReadyRewardToInter:
      return flags.rewardToInter;
    // Plain Ready ends here: its whole condition was already met above.
    default:
      return true;
  }
}

bool SwitchOn(BackupSwitch when, const RouteFlags& flags) {
  switch (when) {
    case AdUseBackup:
      return flags.adUseBackup;
    case AdUseBackupRewardInter:
      return flags.adUseBackupRewardInter;
    case AdUseBackupBannerInter:
      return flags.adUseBackupBannerInter;
    // Always lands here: such a row depends on no switch, just on its format not being started
    // yet.
    default:
      return true;
  }
}

}  // namespace

AdMediation NetworkOf(AdSource source) {
  switch (source) {
    case IronInter:
    case IronReward:
      return AdMediation::IRON;
    case MaxInter:
    case MaxReward:
      return AdMediation::MAX;
    // The four remaining sources are AdMob formats. A source added for another network needs its
    // own case, or it would be taken for AdMob.
    default:
      return AdMediation::ADMOB;
  }
}

// The match is exact, so NONE, combined bits such as IRON and MAX (1 + 2 = 3), and request types
// other than Inter and Reward find nothing.
const AdRoute* FindRoute(AdType requested, AdMediation mediation) {
  for (const AdRoute& route : kRoutes)
    if (route.requested == requested && route.mediation == mediation) return &route;
  return nullptr;
}

// Works in a fixed order: choose the step, choose the backup, then log, send the event, show and
// start the backup. Take an interstitial request under IRON with nothing ready, AdMob listed,
// adUseBackup on and AdmobInter not started: the last step shows IronInter, then AdmobInter is
// started. Had IronInter read LoadRequest beforehand, the loading line would be logged and nothing
// started.
const RouteStep& Serve(const AdRoute& route, const RouteFlags& flags, AdRouteWorld& world) {
  // Requires a route with at least one step, since back() of an empty span is undefined.
  const RouteStep* step = &route.steps.back();
  for (const RouteStep& candidate : route.steps) {
    if (Serves(candidate, flags, world)) {
      step = &candidate;
      break;
    }
  }
  // The backup is chosen before the show, which starts a reload and so always reads as loading.
  const bool last = step->guard == Otherwise;
  // Routes without a loading ad stop at the middle test, which also guards the dereference after
  // it.
  const bool loading = last && route.loading && world.Status(*route.loading) == AdEvent::LoadRequest;
  const BackupStart* backup = nullptr;
  if (last && !loading && world.Listed(AdMediation::ADMOB)) {
    for (const BackupStart& row : route.backups) {
      // A row that is switched off or already started is passed over rather than ending the
      // search, so a later format can still be chosen.
      if (SwitchOn(row.when, flags) && !world.Started(row.format)) {
        backup = &row;
        break;
      }
    }
  }

  if (!step->log.empty()) world.Warn(step->log);
  const std::string stem = "ad_" + Name(route.requested);
  // A suffix takes precedence over a conversion. For an Inter request under IRON, AdmobInter sends
  // "ad_Inter_iron_admob_inter" naming ADMOB, while IronReward, which has no suffix, sends
  // "ad_Inter_Reward" naming IRON.
  if (!step->suffix.empty()) {
    world.LogEvent(stem + std::string(step->suffix), step->eventNetwork);
  } else if (step->converted) {
    const AdType other = route.requested == AdType::Inter ? AdType::Reward : AdType::Inter;
    world.LogEvent(stem + "_" + Name(other), route.mediation);
  }
  world.Show(step->source);
  // Both loading and backup stay unset unless the last step was taken, so an earlier step is
  // finished once its ad is shown.
  if (loading) {
    world.Warn(route.loadingLog);
  } else if (backup) {
    world.Warn(backup->log);
    world.Start(backup->format);
  }
  // The reference points into the route's own table, not at a local copy, so it stays valid as
  // long as that table does.
  return *step;
}

}  // namespace Base::Ads
