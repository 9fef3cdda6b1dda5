// The analytics gateway with every service answering on worker threads: dependency check and preparation
// with their time-outs, the fetch branches, the late fetch, normalisation, debug mode, the file of events,
// typed reads, tokens and identities.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/items/ItemData.h"
#include "data/profile/DataManager.h"
#include "debug/DebugMode.h"
#include "services/FirebaseEvent.h"
#include "services/IAPStatus.h"
#include "tests/services/FirebaseFixture.h"

namespace Base {
namespace {

using namespace std::chrono_literals;
using sdk::Latency;
using sdk::Outcome;

class FirebaseManagerThreadsTest : public FirebaseFixture {
 protected:
  // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
  // text is on disk before the next fetch reads it.
  void WriteRemote(const std::string& text) {
    std::ofstream(dataDir().path() / sdk::remoteconfig::RemoteSource::kDataFolderFile) << text;
  }
  // Reads the event file while the services are still running, so it sees a line only if the
  // writer has flushed it by then.
  std::vector<std::string> FileLines() {
    std::ifstream in(dataDir().path() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Searches each captured line for a piece of the text, so a secret in the middle of a longer
  // line is found too.
  bool LogMentions(const std::string& secret) {
    for (const std::string& line : log().Texts()) {
      if (line.find(secret) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(FirebaseManagerThreadsTest, EachPreparationStageEndsWithItsAnswerOrAfterItsTimeOut) {
  struct Case {
    const char* name;
    // What the three services answer, in the order in which the routine asks them. The expected
    // statuses and the range of frames follow.
    Outcome dependencies;
    Outcome defaults;
    Outcome permission;
    FirebaseStatus status, analytic, remote, message;
    int minFrames, maxFrames;
    const char* line;
  };
  const Latency never = Latency::Never();
  // A time-out of 2.5 seconds is 150 frames at 60 a second. Missing libraries and a canceled check
  // take the full 150 as well, because only Available ends that wait early, and the later stages
  // then stay at Initialing. When defaults and permission both stay silent, the two waits follow
  // each other: 150 + 150 = 300. The few frames on top allow for the steps between stages.
  const std::vector<Case> cases = {
      {"all answer", Outcome::Success(), Outcome::Success(), Outcome::Success(), FirebaseStatus::Available,
       FirebaseStatus::Initialized, FirebaseStatus::Completed, FirebaseStatus::Completed, 0, 10,
       "[Firebase] CheckDependencies: Available"},
      {"libraries missing", Outcome::Failure(2, ""), Outcome::Success(), Outcome::Success(),
       FirebaseStatus::Checking, FirebaseStatus::Initialing, FirebaseStatus::Initialing,
       FirebaseStatus::Initialing, 150, 152, "[Firebase] CheckDependencies: UnavailableMissing"},
      {"check canceled", Outcome::Canceled(), Outcome::Success(), Outcome::Success(),
       FirebaseStatus::Checking, FirebaseStatus::Initialing, FirebaseStatus::Initialing,
       FirebaseStatus::Initialing, 150, 152, "[Firebase] CheckDependencies: task NULL"},
      {"check never answers", Outcome::Success(never), Outcome::Success(), Outcome::Success(),
       FirebaseStatus::Checking, FirebaseStatus::Initialing, FirebaseStatus::Initialing,
       FirebaseStatus::Initialing, 150, 152, "[Firebase] CheckDependencies: Checking"},
      {"defaults and permission never answer", Outcome::Success(), Outcome::Success(never),
       Outcome::Success(never), FirebaseStatus::Available, FirebaseStatus::Initialized,
       FirebaseStatus::Initialing, FirebaseStatus::Initialing, 300, 306, "[Firebase] Messaging Initialized"},
      {"defaults refused, permission denied", Outcome::Success(), Outcome::Failure(7, "bad defaults"),
       Outcome::Failure(5, "denied"), FirebaseStatus::Available, FirebaseStatus::Initialized,
       FirebaseStatus::Faulted, FirebaseStatus::Faulted, 0, 10, "Error.5: denied"},
  };
  // Answers from workers may land before the routine first looks, so an answered stage may take 0 frames.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These are static and keep the result of the previous case, so they are put back by hand.
    // Status() is not: the first case leaves it at Available and the second expects Checking, so
    // the routine has to reset it itself.
    FirebaseManager::AnalyticStatus = FirebaseManager::RemoteStatus = FirebaseManager::MessageStatus =
        FirebaseStatus::Initialing;
    log().Clear();
    // Fresh scripts: outcomes a stage never asked for must not carry over to the next case.
    services().analytics().script("CheckAndFixDependenciesAsync") =
        sdk::Script(sdk::Delivery::WorkerThread).Repeat(c.dependencies);
    // Assigning a whole script also replaces the delivery chosen by the fixture, so the worker
    // thread is named again.
    services().remoteConfig().script("SetDefaultsAsync") =
        sdk::Script(sdk::Delivery::WorkerThread).Repeat(c.defaults);
    services().messaging().script("RequestPermissionAsync") =
        sdk::Script(sdk::Delivery::WorkerThread).Repeat(c.permission);

    // Run directly and not through Prepare, which asserts that the preparation succeeded.
    const int frames = Run(FirebaseManager::DoCheckStatus({{"rewardByAd", std::int64_t{500}}}, 2.5f));

    // The lower bound proves that a silent stage waited its time-out out, and the upper bound that
    // it did not wait longer or twice.
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    EXPECT_EQ(FirebaseManager::Status(), c.status);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, c.analytic);
    EXPECT_EQ(FirebaseManager::RemoteStatus, c.remote);
    EXPECT_EQ(FirebaseManager::MessageStatus, c.message);
    EXPECT_TRUE(log().Contains(c.line));
  }
}

TEST_F(FirebaseManagerThreadsTest, EveryFetchAnswerReachesTheCallbackOnceOnTheMainThread) {
  Prepare();
  // Differs from the default of 15 set by Prepare, so the last check can tell an activated fetch
  // from the defaults.
  WriteRemote(R"({"timePlayToShowAd": "20.5"})");
  struct Case {
    const char* name;
    std::optional<Outcome> fetch;  // none: no network
    // The state of the defaults before the fetch; anything but Completed here stands for defaults
    // that were not accepted.
    FirebaseStatus before;
    FirebaseStatus reported;
    const char* line;
    const char* lastEvent;
  };
  // The event is the fetch prefix joined with the name of the reported status and lower-cased, so
  // UnkownError gives dofetchremotedata_unkownerror. Different causes share a status: throttled
  // and no answer both report TimeOut, faulted and canceled both report Faulted, and only the log
  // line tells them apart. The first case has no event to compare, and the null pointer skips that
  // check.
  const std::vector<Case> cases = {
      {"defaults not accepted", std::nullopt, FirebaseStatus::Faulted, FirebaseStatus::Faulted,
       "[Firebase] NULL", nullptr},
      {"offline", std::nullopt, FirebaseStatus::Completed, FirebaseStatus::NoInternet,
       "[Firebase] DoFetchRemoteData NoInternet", "dofetchremotedata_nointernet"},
      {"throttled", Outcome::Failure(2, ""), FirebaseStatus::Completed, FirebaseStatus::TimeOut,
       "[Firebase] DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until 20",
       "dofetchremotedata_timeout"},
      {"error", Outcome::Failure(1, ""), FirebaseStatus::Completed, FirebaseStatus::UnkownError,
       "[Firebase] DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason",
       "dofetchremotedata_unkownerror"},
      {"pending", Outcome::Failure(3, ""), FirebaseStatus::Completed, FirebaseStatus::Pending,
       "[Firebase] DoFetchRemoteData Latest Fetch call still pending.", "dofetchremotedata_pending"},
      {"faulted", Outcome::Failure(42, "internal"), FirebaseStatus::Completed, FirebaseStatus::Faulted,
       "[Firebase] DoFetchRemoteData Fetch Faulted internal", "dofetchremotedata_faulted"},
      {"canceled", Outcome::Canceled(), FirebaseStatus::Completed, FirebaseStatus::Faulted,
       "[Firebase] DoFetchRemoteData Fetch Canceled ", "dofetchremotedata_faulted"},
      {"no answer", Outcome::Success(Latency::Never()), FirebaseStatus::Completed, FirebaseStatus::TimeOut,
       "[Firebase] DoFetchRemoteData TimeOut 2.5", "dofetchremotedata_timeout"},
      {"success", Outcome::Success(), FirebaseStatus::Completed, FirebaseStatus::Success,
       "[Firebase] DoFetchRemoteData Fetch completed successfully!", "dofetchremotedata_success"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log().Clear();
    // The fetches below pass a cache time of 12 hours, so 13 are enough to outlive it.
    clock().Advance(13h);  // out of the previous case's cache and throttle window
    FirebaseManager::RemoteStatus = c.before;
    services().device().SetReachability(c.fetch
                                            ? sdk::device::NetworkReachability::ReachableViaLocalAreaNetwork
                                            : sdk::device::NetworkReachability::NotReachable);
    // Queued only when there is a network. Without one no fetch is made, and the outcome would be
    // left over for a later case.
    if (c.fetch) services().remoteConfig().script("FetchAsync").Queue(*c.fetch);
    std::vector<FirebaseStatus> reported;
    std::vector<bool> onMain;
    const auto main = std::this_thread::get_id();

    // The callback writes to locals by reference, which holds because Run steps frames until the
    // routine has ended.
    Run(FirebaseManager::DoFetchRemoteData(
        [&](FirebaseStatus s) {
          reported.push_back(s);
          onMain.push_back(std::this_thread::get_id() == main);
        },
        12, 2.5f));

    // Comparing the whole vector fixes the number of reports as well as the status: none or two
    // would fail.
    EXPECT_EQ(reported, std::vector<FirebaseStatus>{c.reported});
    EXPECT_EQ(onMain, std::vector<bool>{true});
    // Matches a piece of a line, because the throttled text stops at the start of a time and
    // leaves the rest open.
    EXPECT_TRUE(log().ContainsFragment(c.line));
    if (c.lastEvent) {
      EXPECT_EQ(EventNames().back(), c.lastEvent);
    }
  }
  // The success case comes last, so the value read here is the one that it fetched and activated.
  EXPECT_EQ(services().remoteConfig().GetString("timePlayToShowAd"), "20.5");
}

TEST_F(FirebaseManagerThreadsTest, AFetchThatSucceedsAfterTheTimeOutIsNeitherActivatedNorReported) {
  Prepare();
  WriteRemote(R"({"timePlayToShowAd": "30"})");
  // The answer comes after 3 seconds and the routine gives up after 2.5, so it lands half a second
  // too late.
  services().remoteConfig().script("FetchAsync").Queue(Outcome::Success(Latency::Seconds(3)));
  std::vector<FirebaseStatus> reported;

  Run(FirebaseManager::DoFetchRemoteData([&](FirebaseStatus s) { reported.push_back(s); }, 12, 2.5f));
  // 120 frames are 2 seconds, enough for the late answer to arrive and for any wrong reaction to
  // it to show.
  Settle(120);

  EXPECT_TRUE(log().Contains("[Firebase] DoFetchRemoteData Fetch completed successfully!"));  // it did arrive
  EXPECT_EQ(reported, std::vector<FirebaseStatus>{FirebaseStatus::TimeOut});
  EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::TimeOut);
  // Activation is what would put the fetched 30 in place. Without it the read below still gives
  // the default, where 15.0 comes back as the text 15.
  EXPECT_EQ(services().recorder().Count("remoteConfig.ActivateAsync"), 0);
  EXPECT_EQ(services().remoteConfig().GetString("timePlayToShowAd"), "15");
}

TEST_F(FirebaseManagerThreadsTest, EventNamesAreCutThenLowerCasedWithDotsAsUnderscores) {
  Prepare();
  // The long name has 40 characters and keeps its first 32. The bytes C4 B1 are the Turkish
  // dotless i in UTF-8 and come out as a plain i, so the name holds only ASCII letters afterwards.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Level.Complete", "level_complete"},
      {"LEVEL_START_ALL", "level_start_all"},
      {"AbcdefghijKlmnopqrstUvwxyzabcdEFGHIJKLMN", "abcdefghijklmnopqrstuvwxyzabcdef"},
      {"Kar\xC4\xB1\x73\x69k.Ok", "karisik_ok"},
      {"DoFetchRemoteData_Success", "dofetchremotedata_success"},
  };
  for (const auto& [sent, expected] : cases) {
    FirebaseManager::LogEvent(sent);
    EXPECT_EQ(EventNames().back(), expected) << sent;
    EXPECT_TRUE(log().Contains("[Firebase] LogEvent: " + expected));
  }
}

TEST_F(FirebaseManagerThreadsTest, TheGamesOwnNamesPassTheServicesRules) {
  Prepare();
  using E = FirebaseEvent;
  // Level names are joined the way the game joins them: the start prefix takes 0_3 directly, while
  // the other prefixes get an underscore first.
  std::vector<std::string> events = {E::LEVEL_START_ALL_EVENT,
                                     E::LEVEL_WIN_ALL_EVENT,
                                     E::LEVEL_REVIVE_ALL_EVENT,
                                     E::LEVEL_FAILED_ALL_EVENT,
                                     E::LEVEL_DIED_ALL_EVENT,
                                     E::LEVEL_START_EVENT + "0_3",
                                     E::LEVEL_WIN_EVENT + "_0_3",
                                     E::LEVEL_REVIVE_EVENT + "_0_3",
                                     E::LEVEL_FAILED_EVENT + "_0_3",
                                     E::LEVEL_DIED_EVENT + "_0_3",
                                     E::SCREEN_HOME_CLICK_EVENT,
                                     E::SCREEN_BONUS_CLICK_EVENT,
                                     E::SCREEN_MODE_CLICK_EVENT,
                                     E::RATE_SUBMMIMT_EVENT,
                                     E::RATE_CLOSE_EVENT,
                                     E::LEVEL_JUMP_TIMEOUT,
                                     E::YEAR_CONFIRM_SHOW_EVENT,
                                     E::YEAR_CONFIRM_CLICK_EVENT,
                                     E::YEAR_CONFIRM_CLICK_NONE_EVENT,
                                     E::YEAR_CONFIRM_AUTO_CLOSE_EVENT,
                                     E::LOAD_SCENE_GAME_EVENT,
                                     E::AD_MANAGER_INIT_EVENT,
                                     E::AD_SUCCESS_EVENT,
                                     E::AD_EVENT_PREFIX + "inter_show",
                                     E::PAID_AD_IMPRESSION_EVENT,
                                     E::AD_INIT_EXCEPTION_EVENT,
                                     E::SET_USER_PROPERTY_EVENT,
                                     E::TUTORIAL_STEP_EVENT_PREFIX + "2_3"};
  // Builds one fetch event for each status value from 0 up to Pending. A status added after
  // Pending would be left out until this bound is raised.
  for (int status = 0; status <= static_cast<int>(FirebaseStatus::Pending); ++status)
    events.push_back(E::DO_FETCH_REMOTE_DATA_EVENT_PREFIX +
                     FirebaseStatusName(static_cast<FirebaseStatus>(status)));
  // Goes out with each event below, so the parameter names have to pass along with the event
  // names. It mixes text, a float and an integer.
  const FirebaseManager::Dictionary parameters = {
      {E::LEVEL_PARAM, std::string("0_3")},
      {E::USE_CAR_PARAM, std::string("car_07")},
      {E::USE_CHAR_PARAM, std::string("driver_2")},
      {E::TIME_PLAY_PARAM, 42.5f},
      {E::POSITION_REVIVE_PARAM, std::int32_t{2}},
      {E::BUTTON_PARAM, E::X3_COINS_VALUE},
      {E::CURRENCY_POSITION_PARAM, E::CURRENCY_POSITION_UNLOCK_CHARACTER_VALUE}};
  for (const std::string& event : events) FirebaseManager::LogEvent(event, parameters);
  const std::vector<std::string> properties = {E::USER_PROPERTY_IS_NEW,
                                               E::USER_PROPERTY_IS_REMOVED_ADS,
                                               E::USER_PROPERTY_IS_VIP,
                                               E::USER_PROPERTY_SOFT_CURRENCY,
                                               E::USER_PROPERTY_SOFT_CURRENCY_EARN,
                                               E::USER_PROPERTY_SOFT_CURRENCY_SPEND,
                                               E::USER_PROPERTY_HARD_CURRENCY,
                                               E::USER_PROPERTY_HARD_CURRENCY_EARN,
                                               E::USER_PROPERTY_HARD_CURRENCY_SPEND,
                                               E::USER_PROPERTY_VERSION_INSTALL,
                                               E::USER_PROPERTY_VERSION_CURRENT,
                                               E::USER_PROPERTY_SESSION,
                                               E::USER_PROPERTY_TOTAL_PLAY,
                                               E::USER_PROPERTY_TOTAL_TIME_PLAY,
                                               E::USER_PROPERTY_AD_INTERSTITIAL,
                                               E::USER_PROPERTY_AD_REWARDED,
                                               E::USER_PROPERTY_AD_BANNER,
                                               E::USER_PROPERTY_AB_TESTING,
                                               E::USER_PROPERTY_APPSFLYER_ID,
                                               E::USER_PROPERTY_IRONSOURCE_ID};
  for (const std::string& property : properties) FirebaseManager::SetUser(property, std::string("1"));

  // An event the service refuses would be missing from its list, so equal sizes mean that all were
  // accepted.
  EXPECT_EQ(services().analytics().Events().size(), events.size());
  // The properties are kept by name, so equal sizes also show that no two of the constants share
  // the same text.
  EXPECT_EQ(services().analytics().UserProperties().size(), properties.size());
  EXPECT_FALSE(log().ContainsFragment("dropped"));
}

TEST_F(FirebaseManagerThreadsTest, ParameterValuesAreRewrittenByTypeAndTheLinesOnDiskMatchWhatWasSent) {
  Prepare();
  // Keys are lower-cased. In text values each capital after the first letter gets an underscore
  // before it, so RewardVideo becomes reward_video and ADMOB becomes a_d_m_o_b, while the leading
  // space of x3_coins stays. A bool turns into the text True, a TextForm passes unchanged, and
  // numbers stay numbers: 1 << 40 is 1099511627776. The entries with an empty key or no value are
  // left out.
  FirebaseManager::LogEvent("level_win_all", {{"Button", std::string("RewardVideo")},
                                              {"placement", std::string("InterReward")},
                                              {"network", std::string("Wifi")},
                                              {"mediation", std::string("ADMOB")},
                                              {"use_car", std::string("car_07")},
                                              {"button2", std::string(" x3_coins")},
                                              {"colour", std::string("K\xC4\xB1rm\xC4\xB1z\xC4\xB1")},
                                              {"perfect", true},
                                              {"status", FirebaseManager::TextForm{"ShowSuccess"}},
                                              {"level", std::int32_t{7}},
                                              {"total", std::int64_t{1} << 40},
                                              {"time_play", 42.5f},
                                              {"", std::string("no key")},
                                              {"absent", std::monostate{}}});
  FirebaseManager::LogEvent("load_scene_game");
  FirebaseManager::LogEarnVirtualCurrency(150, "coins");

  // Three lines in all: neighbouring literals with no comma between them join, so the first event
  // spans three of them.
  const std::vector<std::string> expected = {
      R"({"name":"level_win_all","params":{"button":"reward_video","placement":"inter_reward","network":"wifi",)"
      R"("mediation":"a_d_m_o_b","use_car":"car_07","button2":" x3_coins","colour":"kirmizi","perfect":"True",)"
      R"("status":"ShowSuccess","level":7,"total":1099511627776,"time_play":42.5}})",
      R"({"name":"load_scene_game","params":{}})",
      R"({"name":"earn_virtual_currency","params":{"value":150,"virtual_currency_name":"coins"}})",
  };
  // The file and the events in memory are held against the same text, so the two cannot drift
  // apart in content, key order or number format.
  EXPECT_EQ(FileLines(), expected);
  std::vector<std::string> kept;
  for (const auto& event : services().analytics().Events()) kept.push_back(event.dump());
  EXPECT_EQ(kept, expected);
}

TEST_F(FirebaseManagerThreadsTest, TypedHelpersSendTheirEventsAndNothingBeforeAnalyticsIsReady) {
  // Called twice, before and after the preparation, so the very same calls are first swallowed and
  // then sent.
  auto everything = [] {
    FirebaseManager::LogSpendVirtualCurrency(90, "coins");
    // Step 0 sends tutorial_begin ahead of its step event, and the call with true sends
    // tutorial_complete ahead of its own. The step in between sends just one event, so three calls
    // make five.
    FirebaseManager::LogTutorial(0, false, 3);
    FirebaseManager::LogTutorial(2, false, 3);
    FirebaseManager::LogTutorial(3, true, 3);
    FirebaseManager::LogLevelUp(4, "driver_2");
    FirebaseManager::LogLevelStart(5, "Harbour");
    FirebaseManager::LogLevelEnd(5, "Harbour");
    FirebaseManager::LogLevelComplete("Harbour", "driver_2");
    ItemData wheel;
    wheel.id = "wheel_3";
    wheel.isOwner = true;
    FirebaseManager::LogItem("item_view", wheel);
    FirebaseManager::LogIAP("remove_ads", IAPStatus::Success);
  };
  // Fresh user data, which is why the totals in the purchase event at the end are all 0.
  DataManager::UserData = std::make_shared<UserData>();
  everything();
  EXPECT_TRUE(services().analytics().Events().empty()) << "analytics not initialised yet";
  EXPECT_TRUE(log().Contains("[Firebase] AnalyticStatus: Initialing"));

  Prepare();
  everything();
  std::vector<std::string> sent;
  for (const auto& event : services().analytics().Events()) sent.push_back(event.dump());
  // The typed events go out as given; LogItem and LogIAP go through LogEvent's normalisation.
  const std::vector<std::string> expected = {
      R"({"name":"spend_virtual_currency","params":{"value":90,"virtual_currency_name":"coins"}})",
      R"({"name":"tutorial_begin","params":{}})",
      R"({"name":"tutotial_0_3","params":{}})",
      R"({"name":"tutotial_2_3","params":{}})",
      R"({"name":"tutorial_complete","params":{}})",
      R"({"name":"tutotial_3_3","params":{}})",
      R"({"name":"level_up","params":{"character":"driver_2","level":4}})",
      R"({"name":"level_start","params":{"level":5,"level_name":"Harbour"}})",
      R"({"name":"level_end","params":{"level":5,"level_name":"Harbour"}})",
      R"({"name":"level_up","params":{"character":"driver_2","level":"Harbour"}})",
      R"({"name":"item_view","params":{"itemdd":"wheel_3","isowner":"True","isunlocked":"False"}})",
      R"({"name":"remove_ads_success","params":{"totalplay":0,"totalcomplete":0,"totalsoftcurrency":0,)"
      R"("totalhardcurrency":0}})",
  };
  // Each event appears once, which also shows that the calls made before the preparation were
  // dropped and not kept for later.
  EXPECT_EQ(sent, expected);
  // The pointer is static and would otherwise carry this user data into the tests that follow.
  DataManager::UserData = nullptr;
}

TEST_F(FirebaseManagerThreadsTest, NothingIsSentBeforeAnalyticsIsReadyOrWithoutAName) {
  FirebaseManager::LogEvent("level_win_all");
  // The refused name is added to the line, so the log tells which event was lost.
  EXPECT_TRUE(log().Contains("[Firebase] AnalyticStatus: Initialing level_win_all"));
  Prepare();
  // Needs the preparation above: while analytics is not ready the status is what stops an event,
  // and the empty name would not be the reason tested.
  FirebaseManager::LogEvent("");
  EXPECT_TRUE(log().Contains("eventName IsNullOrEmpty"));
  // Counts calls to the service and not kept events, so a call that the service itself turned down
  // would fail as well.
  EXPECT_EQ(services().recorder().Count("analytics.LogEvent"), 0);
}

TEST_F(FirebaseManagerThreadsTest, DebugModeSendsNoEventsAndFetchesPastTheCache) {
  Prepare();
  // Runs without debug mode first, to show that the same calls do send an event and do use the
  // cache.
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    DebugMode::IsOn(debug);
    // Starts each round from nothing, so the counts below belong to one setting alone.
    services().recorder().Clear();
    FirebaseManager::LogEvent("level_win_all");
    FirebaseManager::FetchAsync({}, 12);
    Settle(2);
    EXPECT_EQ(services().recorder().Count("analytics.LogEvent"), debug ? 0 : 1);
    const auto fetches = services().recorder().Calls("remoteConfig.FetchAsync");
    ASSERT_EQ(fetches.size(), 1u);
    // The cache time is given in hours and passed on in seconds: 12 * 3600 = 43200. In debug mode
    // it is 0, so no earlier answer counts as fresh.
    EXPECT_EQ(fetches[0].arguments["cacheExpirationSeconds"], debug ? 0 : 12 * 3600);
  }
}

TEST_F(FirebaseManagerThreadsTest, TypedReadsFallBackToTheDefaultForUnknownOrUnreadableValues) {
  // Set as defaults and read back with no fetch. 1e39 is above the largest float, about 3.4e38,
  // and 4294967301 is 2^32 + 5, which no 32-bit integer holds.
  Prepare({{"spaced", std::string(" +20.5 ")},
           {"nan", std::string("nan")},
           {"huge", std::string("1e39")},
           {"word", std::string("abc")},
           {"wide", std::string("4294967301")},
           {"int", std::int64_t{42}},
           {"flag", std::string("True")}});
  struct FloatCase {
    const char* key;
    float expected;
  };
  // Blanks around the number and a plus sign are accepted. Text that reads as nan, is too large or
  // is no number gives the caller's 15, just as an absent key does.
  for (const FloatCase& c :
       std::vector<FloatCase>{{"spaced", 20.5f}, {"nan", 15}, {"huge", 15}, {"word", 15}, {"absent", 15}}) {
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat(c.key, 15), c.expected) << c.key;
  }
  EXPECT_TRUE(log().Contains("-------> Firebase Remote: spaced    +20.5   |  20.5 DoubleValue: 20.5"));
  // An absent key and an unreadable value both end in the default, but they log different lines,
  // so the cause can still be told.
  EXPECT_TRUE(log().Contains("-------> Firebase Remote: absent NOT FOUND"));
  EXPECT_TRUE(log().ContainsFragment("-------> Firebase Remote: nan Exception: "));
  EXPECT_EQ(FirebaseManager::RemoteGetValueInt("int", 1), 42);
  EXPECT_EQ(FirebaseManager::RemoteGetValueInt("wide", 1), 1);  // refused, not cut to 5
  EXPECT_EQ(FirebaseManager::RemoteGetValueInt("word", 1), 1);
  EXPECT_TRUE(FirebaseManager::RemoteGetValueBoolean("flag", false));
  EXPECT_EQ(FirebaseManager::RemoteGetValueString("word", "x"), "abc");
  // The bytes of the text as they are, without any decoding. The extra parentheses keep the commas
  // in the braces from splitting the macro's arguments.
  EXPECT_EQ(FirebaseManager::RemoteGetValueArray("word"), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
  // An absent key gives no array at all, which a caller can tell from an empty one.
  EXPECT_EQ(FirebaseManager::RemoteGetValueArray("absent"), std::nullopt);
}

TEST_F(FirebaseManagerThreadsTest, TokensFromAWorkerAreStoredForwardedAndLoggedRedacted) {
  Prepare();
  services().messaging().DeliverToken("fcm-secret-token-WXYZ");
  Settle(2);
  EXPECT_EQ(FirebaseManager::FirebaseToken(), "fcm-secret-token-WXYZ");
  const auto forwarded = services().recorder().Calls("attribution.UpdateServerUninstallToken");
  ASSERT_FALSE(forwarded.empty());
  // The last call is compared, since another token may have been forwarded earlier.
  EXPECT_EQ(forwarded.back().arguments["token"], "fcm-secret-token-WXYZ");
  // Forwarding happens on the worker that delivered the token, without waiting for the main
  // thread.
  EXPECT_NE(forwarded.back().thread, std::this_thread::get_id());
  // Only the last four characters stay readable, behind three asterisks.
  EXPECT_TRUE(log().Contains("[Firebase] On Token Received:\n***WXYZ"));
  EXPECT_FALSE(LogMentions("fcm-secret"));

  services().messaging().DeliverMessage(
      {.from = "studio", .messageId = "m1", .title = "Hi", .body = "", .data = {}});
  Settle(1);
  // Has to hold before the message is dereferenced on the next line.
  ASSERT_TRUE(FirebaseManager::FirebaseMessage());
  EXPECT_EQ(FirebaseManager::FirebaseMessage()->messageId, "m1");
}

TEST_F(FirebaseManagerThreadsTest, SetUserIdKeepsDeviceAndAdvertisingIdsOutOfAnalyticsAndTheLog) {
  Prepare();
  // SetUserId stores the ids here, so the object has to exist before the call.
  DataManager::UserData = std::make_shared<UserData>();
  FirebaseManager::SetUserId();
  Settle(2);

  const auto properties = services().analytics().UserProperties();
  // The device and advertising ids are kept in the user data alone; of the ids checked here, only
  // the attribution id may become a user property.
  EXPECT_FALSE(properties.contains("user_id"));
  EXPECT_FALSE(properties.contains("advertising_id"));
  EXPECT_EQ(properties.at("appsflyer_id"), services().settings().attribution.attributionId);
  EXPECT_EQ(DataManager::UserData->user_id, services().settings().device.deviceId);
  EXPECT_EQ(DataManager::UserData->advertising_id, services().settings().device.advertisingId);
  for (const auto& event : services().analytics().Events()) {
    // Searches the whole event as text, so the id is found under whatever parameter name it might
    // be sent.
    EXPECT_EQ(event.dump().find(services().settings().device.deviceId), std::string::npos);
  }
  EXPECT_FALSE(LogMentions(services().settings().device.deviceId));
  EXPECT_FALSE(LogMentions(services().settings().device.advertisingId));
  // The log shows the last four characters of the device id at most, which is why the searches
  // above look for the full ids.
  EXPECT_TRUE(log().ContainsFragment("SetUserId: user_id: ***0000 appsflyer_id: ***"));
  DataManager::UserData = nullptr;
}

}  // namespace
}  // namespace Base
