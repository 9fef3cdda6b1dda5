/*
 * Drives the analytics service through its public calls and compares what it leaves behind: the
 * events held in memory, the lines of analytics.jsonl, the log text and the recorded calls. An
 * event that passes the checks goes to memory and to the file in the same JSON form, while a
 * refused one leaves a log line and its recorded call. Callbacks of the dependency check run on
 * worker threads, so a test joins the workers before it reads what they wrote.
 */
#include "sdk/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ServicesFixture.h"

namespace sdk::analytics {
namespace {

class AnalyticsThreadsTest : public testing_support::ServicesFixture {
 protected:
  Analytics& analytics() { return services().analytics(); }
  // Opens the file anew on each call and strips the line ends. A file that does not exist gives an
  // empty vector, since the first getline already fails.
  std::vector<std::string> FileLines() {
    std::ifstream in(dataDir().path() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(AnalyticsThreadsTest, TheDependencyCheckAnswersOnAWorkerThreadWithTheScriptedStatus) {
  struct Case {
    Outcome outcome;
    TaskStatus task;
    // Empty when the task ends without a result, as the canceled case does.
    std::optional<DependencyStatus> status;
  };
  // A failure still completes the task: its code is read as a DependencyStatus and becomes the
  // result. Code 99 comes back as UnavailableOther, and only a cancel changes the task's own
  // status.
  const std::vector<Case> cases = {
      {Outcome::Success(), TaskStatus::Completed, DependencyStatus::Available},
      {Outcome::Failure(static_cast<int>(DependencyStatus::UnavailableMissing), ""), TaskStatus::Completed,
       DependencyStatus::UnavailableMissing},
      {Outcome::Failure(99, "odd"), TaskStatus::Completed, DependencyStatus::UnavailableOther},
      {Outcome::Canceled(), TaskStatus::Canceled, std::nullopt},
  };
  for (const Case& c : cases) {
    // Packs result and code into one number for the failure message; code 99 fills the last two
    // digits.
    SCOPED_TRACE(static_cast<int>(c.outcome.result) * 100 + c.outcome.code);
    analytics().script("CheckAndFixDependenciesAsync").Queue(c.outcome);
    std::thread::id answeredOn;
    Task<DependencyStatus> task = analytics().CheckAndFixDependenciesAsync(
        [&answeredOn](const Task<DependencyStatus>&) { answeredOn = std::this_thread::get_id(); });
    // The callback writes to a local of this loop pass by reference, so the worker has to be done
    // before answeredOn is read and before the pass ends.
    services().scheduler().JoinWorkers();
    EXPECT_EQ(task.status(), c.task);
    EXPECT_EQ(task.result(), c.status);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
  }
}

// Parameters keep the order they were passed in: possition_currency stays last although it would
// sort first.
TEST_F(AnalyticsThreadsTest, EventsAreAppendedAsOrderedJsonLinesThatMatchWhatWasSent) {
  analytics().LogEvent("level_start_all", {{"level", "0_3"}});
  analytics().LogEvent(
      "earn_virtual_currency",
      {{"value", 150}, {"virtual_currency_name", "coins"}, {"possition_currency", "ingame_win"}});
  // A whole double keeps its fraction, so 3.0 is written as 3.0, while the integer 150 above has
  // none.
  analytics().LogEvent("level_win_0_3", {{"time_play", 42.5}, {"whole", 3.0}});
  analytics().LogEvent("load_scene_game");

  const std::vector<std::string> expected = {
      R"({"name":"level_start_all","params":{"level":"0_3"}})",
      R"({"name":"earn_virtual_currency","params":{"value":150,"virtual_currency_name":"coins","possition_currency":"ingame_win"}})",
      R"({"name":"level_win_0_3","params":{"time_play":42.5,"whole":3.0}})",
      R"({"name":"load_scene_game","params":{}})",
  };
  // The services are still running here, so each line has to reach the file by the time LogEvent
  // returns, not at shutdown.
  EXPECT_EQ(FileLines(), expected);
  std::vector<std::string> kept;
  for (const auto& e : analytics().Events()) kept.push_back(e.dump());
  EXPECT_EQ(kept, expected);
}

TEST_F(AnalyticsThreadsTest, EventsFromSeveralThreadsLandAsWholeLinesInEachThreadsOrder) {
  constexpr int kThreads = 4, kEvents = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([this, t] {
      for (int i = 0; i < kEvents; ++i) analytics().LogEvent("ad_inter_loadavaiable", {{"t", t}, {"i", i}});
    });
  }
  for (std::thread& t : threads) t.join();
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), std::size_t{kThreads * kEvents});
  // A thread's first lookup creates its entry as 0, which is also the first i it sends.
  std::map<int, int> next;
  for (const std::string& line : lines) {
    // Parsing throws on a line that two threads wrote into each other, which fails the test.
    const auto event = nlohmann::json::parse(line);
    // Lines of different threads may mix freely, but one thread's own numbers must rise by one.
    // The sequence t0 i0, t2 i0, t0 i1 passes; t0 i1 before t0 i0 does not.
    EXPECT_EQ(event["params"]["i"], next[event["params"]["t"]]++);
  }
}

TEST_F(AnalyticsThreadsTest, EventsTheServiceWouldRefuseOrCollectionOffKeepNothing) {
  // Parentheses make this 26 copies of one parameter; braces could be read as a list of elements.
  const std::vector<Parameter> tooMany(26, Parameter("p", 1));
  const std::vector<std::pair<std::string, std::vector<Parameter>>> refused = {
      {"", {}},
      {"Level.Complete", {}},
      {"level complete", {}},
      {"1st_level", {}},
      {std::string(41, 'a'), {}},
      {"level_win", {{"use car", "car_07"}}},
      {"level_win", {{"use_car", std::string(101, 'x')}}},
      {"level_win", tooMany},
      // Prefixes the service keeps for itself.
      {"firebase_campaign", {}},
      {"google_signin", {}},
      {"ga_session_start", {}},
      {"level_win", {{"firebase_screen", "garage"}}},
  };
  for (const auto& [name, params] : refused) {
    SCOPED_TRACE(name);
    // Four of the cases are named level_win, so without clearing, the message of an earlier one
    // would satisfy the check for a later one.
    log().Clear();
    analytics().LogEvent(name, params);
    EXPECT_TRUE(log().ContainsFragment("[analytics] event '" + name + "' dropped: "));
  }
  analytics().SetAnalyticsCollectionEnabled(false);
  analytics().LogEvent("level_win_all");
  EXPECT_TRUE(analytics().Events().empty());
  // The file comes into being with the first event that is kept, not when the service starts.
  EXPECT_FALSE(std::filesystem::exists(dataDir().path() / "analytics.jsonl"));
  // Calls are recorded before or regardless of the refusal: 12 refused events and the one sent
  // with collection off make 13.
  EXPECT_EQ(services().recorder().Count("analytics.LogEvent"), static_cast<int>(refused.size()) + 1);

  analytics().SetAnalyticsCollectionEnabled(true);
  // Sits exactly on the bounds: names of 40 characters and a value of 100 are kept, where 41 and
  // 101 were refused above.
  analytics().LogEvent(std::string(40, 'a'), {{std::string(40, 'p'), std::string(100, 'x')}});
  // The reserved prefixes include their underscore, so "google" and "gap" are allowed although
  // they begin with the same letters as google_ and ga_.
  analytics().LogEvent("gallery_open", {{"google", "x"}, {"gap", 1}});
  EXPECT_EQ(analytics().Events().size(), 2u);
}

TEST_F(AnalyticsThreadsTest, UserPropertiesAreSetClearedAndBoundedAndTheUserIdKept) {
  analytics().SetUserProperty("is_new", "True");
  analytics().SetUserProperty("soft_currency", "1500");
  // This second call takes soft_currency out of the map again, which is why the comparison below
  // finds is_new alone.
  analytics().SetUserProperty("soft_currency", "");
  analytics().SetUserProperty("a_property_name_too_long_", "x");
  analytics().SetUserProperty("advertising_id", std::string(37, '0'));
  analytics().SetUserProperty("ga_group", "b");
  analytics().SetUserProperty("firebase_exp_1", "b");
  analytics().SetUserId("user-1234");
  // Comparing the whole map also proves that none of the dropped properties was stored.
  EXPECT_EQ(analytics().UserProperties(), (std::map<std::string, std::string>{{"is_new", "True"}}));
  EXPECT_EQ(analytics().userId(), "user-1234");
  EXPECT_TRUE(log().ContainsFragment("user property 'a_property_name_too_long_' dropped"));
  EXPECT_TRUE(log().ContainsFragment("user property 'advertising_id' dropped"));
  EXPECT_TRUE(log().ContainsFragment("user property 'ga_group' dropped: a name starting with \"ga_\""));
  EXPECT_TRUE(log().ContainsFragment("user property 'firebase_exp_1' dropped"));
}

}  // namespace
}  // namespace sdk::analytics
