// The routing tables of interstitial and rewarded requests, one row per step of each table and per
// backup start, read by the interpreter over a world whose readiness each row sets.
#include "ads/AdRoute.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/ads/MediationNames.h"

namespace Base::Ads {
namespace {

using enum AdSource;

// The world that Serve runs against in these tests. Its questions are answered from the sets and
// the map that a test fills beforehand, and its actions are appended to vectors in call order, so
// a test can compare complete histories, including that nothing happened.
class RecordingWorld final : public AdRouteWorld {
 public:
  // All three networks are listed unless a test replaces the set, so the step tests depend on
  // readiness and flags alone.
  std::set<AdMediation> listed{IRON, MAX, ADMOB};
  std::set<AdSource> ready;
  // Formats that count as started before the request. Start does not add to it, so starts made
  // during a request appear in startedNow and nowhere else.
  std::set<AdSource> initialised;
  std::map<AdSource, AdEvent> statuses;

  std::vector<std::string> warnings;
  std::vector<std::pair<std::string, AdMediation>> events;
  std::vector<AdSource> shown;
  std::vector<AdSource> startedNow;

  bool Listed(AdMediation network) const override { return listed.contains(network); }
  bool Ready(AdSource source) const override { return ready.contains(source); }
  // A source without an entry reports None. The lookup uses find because this method is const and
  // operator[] on the map would insert.
  AdEvent Status(AdSource source) const override {
    auto it = statuses.find(source);
    return it == statuses.end() ? AdEvent::None : it->second;
  }
  bool Started(AdSource format) const override { return initialised.contains(format); }
  void Warn(std::string_view line) override { warnings.emplace_back(line); }
  void LogEvent(const std::string& name, AdMediation network) override { events.emplace_back(name, network); }
  // Changes the status as a side effect, and the backup rows rely on it. A Serve that asked for
  // the default ad's status only after showing it would find LoadRequest and log "IS LOADING",
  // while a row such as "inter IRON: interstitial" expects a backup start. The status therefore
  // has to be taken before the show.
  void Show(AdSource source) override {
    shown.push_back(source);
    // A show that finds nothing starts a reload, as the networks do.
    statuses[source] = AdEvent::LoadRequest;
  }
  void Start(AdSource format) override { startedNow.push_back(format); }
};

// One request and everything it should leave behind. The requested type and the mediation pick the
// route, ready and flags decide which step holds first, and the remaining fields are the expected
// outcome.
struct StepCase {
  const char* name;
  AdType requested;
  AdMediation mediation;
  // Usually holds the step's own ad and one from a later step. In the rows for a last step it
  // holds an ad whose switch is off, so that ad must be passed over.
  std::set<AdSource> ready;
  RouteFlags flags;
  // The ad shown, which need not be ready: "inter IRON 5" has only IronReward ready with
  // interToReward off, and falls to IronInter.
  AdSource shows;
  /// The step's event; empty: none.
  std::string event;
  // Compared only when event is not empty; in the other rows it merely fills the place.
  AdMediation eventNetwork;
  /// The step's log line; empty: none.
  std::string log;
};

// Each row makes its step's condition the first to hold; the other ready ads show the steps after it
// lose. The texts are the tables' own.
// clang-format off
const StepCase kSteps[] = {
    // Interstitial, default IRON.
    {"inter IRON 0", AdType::Inter, IRON, {IronInter, AdmobInter}, {}, IronInter, "", IRON,
     "[AdsManager] ShowInterstitial IRON Show"},
    {"inter IRON 0, TestForceBackup on", AdType::Inter, IRON, {IronInter, AdmobInter}, {.testForceBackup = true},
     AdmobInter, "ad_Inter_iron_admob_inter", ADMOB, "[AdsManager] ShowInterstitial IRON --> ADMOB Show Inter"},
    {"inter IRON 1", AdType::Inter, IRON, {AdmobInter, AdmobRewardInter}, {}, AdmobInter,
     "ad_Inter_iron_admob_inter", ADMOB, "[AdsManager] ShowInterstitial IRON --> ADMOB Show Inter"},
    {"inter IRON 2", AdType::Inter, IRON, {AdmobRewardInter, AdmobMrecInter}, {}, AdmobRewardInter,
     "ad_Inter_iron_admob_reward_inter", ADMOB, "[AdsManager] ShowInterstitial IRON --> ADMOB Show Reward Inter"},
    {"inter IRON 3", AdType::Inter, IRON, {AdmobMrecInter, IronReward}, {.interToReward = true}, AdmobMrecInter,
     "ad_Inter_iron_admob_banner_inter", ADMOB, "[AdsManager] ShowInterstitial IRON --> ADMOB Show Banner Inter"},
    {"inter IRON 4", AdType::Inter, IRON, {IronReward}, {.interToReward = true}, IronReward,
     "ad_Inter_Reward", IRON, "[AdsManager] ShowInterstitial IRON Inter --> IRON Reward"},
    {"inter IRON 5", AdType::Inter, IRON, {IronReward}, {}, IronInter,
     "", IRON, "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> Try init AdUseBackup"},
    // Interstitial, default MAX.
    {"inter MAX 1", AdType::Inter, MAX, {IronInter, AdmobInter}, {}, IronInter,
     "ad_Inter_max_iron", IRON, "[AdsManager] ShowInterstitial MAX --> IRON Show"},
    {"inter MAX 2", AdType::Inter, MAX, {AdmobInter, AdmobRewardInter}, {}, AdmobInter,
     "ad_Inter_max_admob_reward", ADMOB, "[AdsManager] ShowInterstitial MAX --> ADMOB Show"},
    {"inter MAX 3", AdType::Inter, MAX, {AdmobRewardInter, AdmobMrecInter}, {}, AdmobRewardInter,
     "ad_Inter_max_admob_reward_inter", ADMOB, "[AdsManager] ShowInterstitial MAX --> ADMOB Show"},
    {"inter MAX 4", AdType::Inter, MAX, {AdmobMrecInter, MaxReward}, {.interToReward = true}, AdmobMrecInter,
     "ad_Inter_max_admob_banner_inter", ADMOB, "[AdsManager] ShowInterstitial MAX --> ADMOB Show Banner Inter"},
    {"inter MAX 5", AdType::Inter, MAX, {MaxReward}, {.interToReward = true}, MaxReward,
     "ad_Inter_Reward", MAX, "[AdsManager] ShowInterstitial MAX Inter --> MAX Reward"},
    {"inter MAX 6", AdType::Inter, MAX, {MaxReward}, {}, MaxInter,
     "", MAX, "[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> Try init AdUseBackup"},
    // Interstitial, default ADMOB.
    {"inter ADMOB 1", AdType::Inter, ADMOB, {AdmobInter, AdmobRewardInter}, {}, AdmobInter,
     "ad_Inter_max_admob_reward", ADMOB, "[AdsManager] ShowInterstitial ADMOB show"},
    {"inter ADMOB 2", AdType::Inter, ADMOB, {AdmobRewardInter, AdmobMrecInter}, {}, AdmobRewardInter,
     "ad_Inter_max_admob_reward_inter", ADMOB, "[AdsManager] ShowInterstitial ADMOB --> ADMOB Show"},
    {"inter ADMOB 3", AdType::Inter, ADMOB, {AdmobMrecInter, AdmobReward}, {.interToReward = true}, AdmobMrecInter,
     "ad_Inter_max_admob_banner_inter", ADMOB, "[AdsManager] ShowInterstitial ADMOB --> ADMOB Show Banner Inter"},
    {"inter ADMOB 4", AdType::Inter, ADMOB, {AdmobReward}, {.interToReward = true}, AdmobReward,
     "ad_Inter_Reward", ADMOB, "[AdsManager] ShowInterstitial ADMOB Inter --> ADMOB Reward"},
    {"inter ADMOB 5", AdType::Inter, ADMOB, {AdmobReward}, {}, AdmobInter,
     "", ADMOB, "[AdsManager] ShowInterstitial ADMOB Inter --> NOT AVAIABLE --> Try init AdUseBackup"},
    // Rewarded, default IRON.
    {"reward IRON 0", AdType::Reward, IRON, {IronReward, AdmobReward}, {}, IronReward, "", IRON, ""},
    {"reward IRON 0, TestForceBackup on", AdType::Reward, IRON, {IronReward, AdmobReward}, {.testForceBackup = true},
     AdmobReward, "ad_Reward_iron_admob_reward", ADMOB, "[AdsManager] ShowVideoReward IRON --> ADMOB"},
    {"reward IRON 1", AdType::Reward, IRON, {AdmobReward, AdmobRewardInter}, {}, AdmobReward,
     "ad_Reward_iron_admob_reward", ADMOB, "[AdsManager] ShowVideoReward IRON --> ADMOB"},
    {"reward IRON 2", AdType::Reward, IRON, {AdmobRewardInter, IronInter}, {.rewardToInter = true}, AdmobRewardInter,
     "ad_Reward_iron_admob_reward_inter", ADMOB, "[AdsManager] ShowVideoReward IRON --> ADMOB"},
    {"reward IRON 3", AdType::Reward, IRON, {IronInter}, {.rewardToInter = true}, IronInter,
     "ad_Reward_Inter", IRON, "[AdsManager] ShowVideoReward IRON Reward --> IRON Inter"},
    {"reward IRON 4", AdType::Reward, IRON, {IronInter}, {}, IronReward,
     "", IRON, "[AdsManager] ShowVideoReward IRON Reward --> NOT AVAIABLE --> Try init AdUseBackup"},
    // Rewarded, default MAX.
    {"reward MAX 1", AdType::Reward, MAX, {IronReward, AdmobReward}, {}, IronReward,
     "ad_Reward_max_iron", IRON, "[AdsManager] ShowVideoReward MAX --> IRON"},
    {"reward MAX 2", AdType::Reward, MAX, {AdmobReward, AdmobRewardInter}, {}, AdmobReward,
     "ad_Reward_max_admob_reward", ADMOB, "[AdsManager] ShowVideoReward MAX --> ADMOB"},
    {"reward MAX 3", AdType::Reward, MAX, {AdmobRewardInter, MaxInter}, {.rewardToInter = true}, AdmobRewardInter,
     "ad_Reward_max_admob_reward_inter", ADMOB, "[AdsManager] ShowVideoReward MAX --> ADMOB RewardInter"},
    {"reward MAX 4", AdType::Reward, MAX, {MaxInter}, {.rewardToInter = true}, MaxInter,
     "ad_Reward_Inter", MAX, "[AdsManager] ShowVideoReward MAX Reward --> MAX Inter"},
    {"reward MAX 5", AdType::Reward, MAX, {MaxInter}, {}, MaxReward,
     "", MAX, "[AdsManager] ShowVideoReward MAX Inter --> NOT AVAIABLE --> Try init AdUseBackup"},
    // Rewarded, default ADMOB.
    {"reward ADMOB 1", AdType::Reward, ADMOB, {AdmobReward, AdmobRewardInter}, {}, AdmobReward,
     "", ADMOB, "[AdsManager] ShowVideoReward ADMOB Show"},
    {"reward ADMOB 2", AdType::Reward, ADMOB, {AdmobRewardInter, AdmobInter}, {.rewardToInter = true}, AdmobRewardInter,
     "ad_Reward_iron_admob_reward_inter", ADMOB, "[AdsManager] ShowVideoReward ADMOB --> ADMOB RewardInter"},
    {"reward ADMOB 3", AdType::Reward, ADMOB, {AdmobInter}, {.rewardToInter = true}, AdmobInter,
     "ad_Reward_Inter", ADMOB, "[AdsManager] ShowVideoReward ADMOB Reward --> ADMOB Inter"},
    {"reward ADMOB 4", AdType::Reward, ADMOB, {AdmobInter}, {}, AdmobReward, "", ADMOB, ""},
};
// clang-format on

TEST(AdRouteTest, EachStepServesWhenItsConditionIsTheFirstToHold) {
  // Takes "inter IRON 2" as follows: IronInter and AdmobInter are not ready, so steps 0 and 1 are
  // passed over, AdmobRewardInter is ready and serves, and AdmobMrecInter, though ready too, is
  // not shown. With testForceBackup on, step 0 is skipped although IronInter is ready, and
  // AdmobInter serves instead.
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.name);
    const AdRoute* route = FindRoute(c.requested, c.mediation);
    // An assertion that ends the test, because the pointer is dereferenced below.
    ASSERT_NE(route, nullptr);
    RecordingWorld world;
    world.ready = c.ready;
    // Every backup format started already, so the step's own line is the only one.
    world.initialised = {AdmobInter, AdmobReward, AdmobRewardInter, AdmobMrecInter};
    Serve(*route, c.flags, world);
    // Comparing the whole list also fails when a second ad is shown after the right one.
    EXPECT_EQ(world.shown, std::vector<AdSource>{c.shows});
    // Stays empty for a row without an event, so an event that should not have been logged fails
    // the comparison too.
    std::vector<std::pair<std::string, AdMediation>> events;
    if (!c.event.empty()) events.emplace_back(c.event, c.eventNetwork);
    EXPECT_EQ(world.events, events);
    EXPECT_EQ(world.warnings, c.log.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.log});
  }
}

// The ready ad belongs to a network left out of the list, so the listing alone must rule it out.
// The request then falls to the default network's own ad, although that one is not ready.
TEST(AdRouteTest, ANetworkThatIsNotListedIsNeverTried) {
  struct Case {
    const char* name;
    AdType requested;
    AdMediation mediation;
    // The ad that would win if its network were listed, as the step rows above show for the same
    // pairs.
    AdSource ready;
    AdSource shows;
  };
  for (Case c : {Case{"AdMob interstitial under IRON", AdType::Inter, IRON, AdmobInter, IronInter},
                 Case{"ironSource interstitial under MAX", AdType::Inter, MAX, IronInter, MaxInter},
                 Case{"AdMob rewarded under IRON", AdType::Reward, IRON, AdmobReward, IronReward},
                 Case{"ironSource rewarded under MAX", AdType::Reward, MAX, IronReward, MaxReward}}) {
    SCOPED_TRACE(c.name);
    RecordingWorld world;
    // Replaces the usual three networks with the default one only.
    world.listed = {c.mediation};
    world.ready = {c.ready};
    // Dereferenced without a check: these pairs of request and mediation also occur in kSteps,
    // where the pointer is tested.
    Serve(*FindRoute(c.requested, c.mediation), {}, world);
    EXPECT_EQ(world.shown, std::vector<AdSource>{c.shows});
    EXPECT_TRUE(world.startedNow.empty());  // nor is AdMob started when it is not listed
  }
}

// The result is a null pointer, not an empty route, so a caller has to test it before calling
// Serve.
TEST(AdRouteTest, NoTableServesAnEmptyNetworkList) {
  EXPECT_EQ(FindRoute(AdType::Inter, AdMediation::NONE), nullptr);
  EXPECT_EQ(FindRoute(AdType::Reward, AdMediation::NONE), nullptr);
}

// A request with no ad ready, which therefore reaches the last step of its route. What varies is
// the switches, the formats started before and the loading status; what is checked is which AdMob
// format is started and the line logged for it.
struct BackupCase {
  const char* name;
  AdType requested;
  AdMediation mediation;
  RouteFlags flags;
  std::set<AdSource> initialised;
  /// The status of the default network's ad before the request.
  AdEvent loadingStatus;
  // Empty when no format may be started, whether because the switches are off, the formats are
  // started already or the default ad is loading.
  std::optional<AdSource> starts;
  /// The warning after the step's own; empty: none.
  std::string log;
};

// The rows together fix the order of choice. An interstitial request under IRON tries the
// interstitial, then the rewarded interstitial, then the medium rectangle; under ADMOB the
// interstitial is left out, so with all switches on the rewarded interstitial comes first. A
// rewarded request under IRON tries the rewarded video before the rewarded interstitial and has no
// medium-rectangle start.
TEST(AdRouteTest, TheLastStepStartsTheFirstAdmobBackupWhoseSwitchIsOnAndThatIsNotStarted) {
  const RouteFlags all{.adUseBackup = true, .adUseBackupRewardInter = true, .adUseBackupBannerInter = true};
  const RouteFlags backupOnly{.adUseBackup = true};
  const RouteFlags rewardInterOnly{.adUseBackupRewardInter = true};
  const RouteFlags bannerOnly{.adUseBackupBannerInter = true};
  // Each switch alone starts its own format; with all on, the order of the rows decides.
  // clang-format off
  const BackupCase cases[] = {
      {"inter IRON: interstitial", AdType::Inter, IRON, backupOnly, {}, AdEvent::None, AdmobInter,
       "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init Inter"},
      {"inter IRON: rewarded interstitial", AdType::Inter, IRON, rewardInterOnly, {}, AdEvent::LoadNotAvaiable,
       AdmobRewardInter, "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init InterReward"},
      {"inter IRON: medium-rectangle interstitial", AdType::Inter, IRON, bannerOnly, {}, AdEvent::None,
       AdmobMrecInter, "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init InterBanner"},
      {"inter IRON: all on, the interstitial first", AdType::Inter, IRON, all, {}, AdEvent::None, AdmobInter,
       "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init Inter"},
      {"inter IRON: all on, the next not started", AdType::Inter, IRON, all, {AdmobInter, AdmobRewardInter},
       AdEvent::None, AdmobMrecInter, "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init InterBanner"},
      {"inter IRON: started already", AdType::Inter, IRON, bannerOnly, {AdmobMrecInter}, AdEvent::None,
       std::nullopt, ""},
      {"inter IRON: every switch off", AdType::Inter, IRON, {}, {}, AdEvent::None, std::nullopt, ""},
      {"inter IRON: while loading", AdType::Inter, IRON, all, {}, AdEvent::LoadRequest, std::nullopt,
       "[AdsManager] ShowInterstitial IRON Inter --> IS LOADING"},
      {"inter MAX: interstitial", AdType::Inter, MAX, backupOnly, {}, AdEvent::None, AdmobInter,
       "[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Inter"},
      {"inter MAX: rewarded interstitial", AdType::Inter, MAX, rewardInterOnly, {}, AdEvent::None, AdmobRewardInter,
       "[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
      {"inter MAX: medium-rectangle interstitial", AdType::Inter, MAX, bannerOnly, {}, AdEvent::None, AdmobMrecInter,
       "[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Banner Inter"},
      {"inter MAX: while loading", AdType::Inter, MAX, all, {}, AdEvent::LoadRequest, std::nullopt,
       "[AdsManager] ShowInterstitial MAX Inter --> IS LOADING"},
      {"inter ADMOB: no interstitial start", AdType::Inter, ADMOB, backupOnly, {}, AdEvent::None, std::nullopt, ""},
      {"inter ADMOB: rewarded interstitial", AdType::Inter, ADMOB, rewardInterOnly, {}, AdEvent::None, AdmobRewardInter,
       "[AdsManager] ShowInterstitial ADMOB Inter --> NOT AVAIABLE --> ADMOB Init InterReward"},
      {"inter ADMOB: medium-rectangle interstitial", AdType::Inter, ADMOB, bannerOnly, {}, AdEvent::None,
       AdmobMrecInter, "[AdsManager] ShowInterstitial ADMOB Inter --> NOT AVAIABLE --> ADMOB Init InterBanner"},
      {"inter ADMOB: all on, the rewarded interstitial first", AdType::Inter, ADMOB, all, {}, AdEvent::None,
       AdmobRewardInter, "[AdsManager] ShowInterstitial ADMOB Inter --> NOT AVAIABLE --> ADMOB Init InterReward"},
      {"inter ADMOB: while loading", AdType::Inter, ADMOB, all, {}, AdEvent::LoadRequest, std::nullopt,
       "[AdsManager] ShowInterstitial ADMOB Inter --> IS LOADING"},
      {"reward IRON: rewarded video, even while the interstitial loads", AdType::Reward, IRON, backupOnly, {},
       AdEvent::LoadRequest, AdmobReward, "[AdsManager] ShowInterstitial IRON Reward --> NOT AVAIABLE --> ADMOB Init Reward"},
      {"reward IRON: rewarded interstitial", AdType::Reward, IRON, rewardInterOnly, {}, AdEvent::None, AdmobRewardInter,
       "[AdsManager] ShowInterstitial IRON Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
      {"reward IRON: all on, the rewarded video first", AdType::Reward, IRON, all, {}, AdEvent::None, AdmobReward,
       "[AdsManager] ShowInterstitial IRON Reward --> NOT AVAIABLE --> ADMOB Init Reward"},
      {"reward IRON: no medium-rectangle start", AdType::Reward, IRON, bannerOnly, {}, AdEvent::None, std::nullopt, ""},
      {"reward IRON: nothing left", AdType::Reward, IRON, all, {AdmobReward, AdmobRewardInter}, AdEvent::None,
       std::nullopt, ""},
      {"reward MAX: rewarded video", AdType::Reward, MAX, backupOnly, {}, AdEvent::None, AdmobReward,
       "[AdsManager] ShowInterstitial MAX Reward --> NOT AVAIABLE --> ADMOB Init Reward"},
      {"reward MAX: rewarded interstitial", AdType::Reward, MAX, rewardInterOnly, {}, AdEvent::None, AdmobRewardInter,
       "[AdsManager] ShowInterstitial MAX Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
  };
  // clang-format on
  for (const BackupCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingWorld world;
    world.initialised = c.initialised;
    // Picks the default network's interstitial for rewarded requests as well. That is what the row
    // "reward IRON: rewarded video, even while the interstitial loads" needs: its LoadRequest sits
    // on IronInter, and the backup must start all the same.
    const AdSource loading = c.mediation == IRON ? IronInter : c.mediation == MAX ? MaxInter : AdmobInter;
    world.statuses[loading] = c.loadingStatus;
    // world.ready stays empty, so no step can serve on readiness and the last one has to act.
    Serve(*FindRoute(c.requested, c.mediation), c.flags, world);
    // The last step still shows the default network's ad once, whether or not a backup is started.
    ASSERT_EQ(world.shown.size(), 1u);
    // An empty expected list means that no start at all is allowed, and a filled one allows
    // exactly one.
    EXPECT_EQ(world.startedNow, c.starts ? std::vector<AdSource>{*c.starts} : std::vector<AdSource>{});
    // After the step's own line (every last step here has one), the backup's or the loading one.
    if (c.log.empty()) {
      // Checks the count alone; the text of the step's own line is covered by the step rows.
      EXPECT_EQ(world.warnings.size(), 1u);
    } else {
      // Ends the test on a wrong count, so that back() below is the second of exactly two lines.
      ASSERT_EQ(world.warnings.size(), 2u);
      EXPECT_EQ(world.warnings.back(), c.log);
    }
  }
}

// Kept apart from the cases above because they count on a line from the last step, which this
// route does not log. Here the complete list of warnings is compared instead.
TEST(AdRouteTest, AnAdmobRewardedRequestStartsTheRewardedVideoFirstThenTheRewardedInterstitial) {
  // Its last step has no line of its own.
  struct Case {
    const char* name;
    RouteFlags flags;
    std::set<AdSource> initialised;
    // A vector, so that an empty one states that nothing is started.
    std::vector<AdSource> starts;
    std::vector<std::string> warnings;
  };
  for (const Case& c : {
           // All flags are left at their defaults, yet the rewarded video is started. Under IRON
           // and MAX the same start depends on adUseBackup: with only adUseBackupRewardInter on,
           // the rows above expect the rewarded interstitial.
           Case{"the rewarded video, without any switch",
                {},
                {},
                {AdmobReward},
                {"[AdsManager] ShowInterstitial ADMOB Reward --> NOT AVAIABLE --> ADMOB Init Reward"}},
           Case{"then the rewarded interstitial",
                {.adUseBackupRewardInter = true},
                {AdmobReward},
                {AdmobRewardInter},
                {"[AdsManager] ShowInterstitial ADMOB Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter"}},
           Case{"nothing with its switch off", {}, {AdmobReward}, {}, {}},
       }) {
    SCOPED_TRACE(c.name);
    RecordingWorld world;
    // With AdmobReward in this set the first choice is used up, and the rewarded interstitial
    // follows only if its switch is on.
    world.initialised = c.initialised;
    Serve(*FindRoute(AdType::Reward, ADMOB), c.flags, world);
    // The second row shows that one request starts one format: AdmobReward is not started again
    // beside AdmobRewardInter.
    EXPECT_EQ(world.startedNow, c.starts);
    EXPECT_EQ(world.warnings, c.warnings);
  }
}

// Backup starts belong to the last step. Here an earlier step of the IRON route finds AdmobInter
// ready and serves, so the route ends before a start is considered.
TEST(AdRouteTest, AStepThatServesStartsNoBackup) {
  RecordingWorld world;
  world.ready = {AdmobInter};
  // Two switches are on and no format counts as started, so a start would be possible if the last
  // step were reached. Without these flags the test would pass for the wrong reason.
  Serve(*FindRoute(AdType::Inter, IRON), {.adUseBackup = true, .adUseBackupRewardInter = true}, world);
  EXPECT_EQ(world.shown, std::vector<AdSource>{AdmobInter});
  EXPECT_TRUE(world.startedNow.empty());
}

}  // namespace
}  // namespace Base::Ads
