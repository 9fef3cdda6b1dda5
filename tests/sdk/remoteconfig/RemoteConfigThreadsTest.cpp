#include "sdk/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Clock.h"
#include "tests/support/ServicesFixture.h"

namespace sdk::remoteconfig {
namespace {

using namespace std::chrono_literals;

class RemoteConfigThreadsTest : public testing_support::ServicesFixture {
 protected:
  RemoteConfig& config() { return services().remoteConfig(); }

  void WriteRemote(const std::string& text, const std::string& name = RemoteSource::kDataFolderFile) {
    std::ofstream(dataDir().path() / name) << text;
  }
  Task<> Fetch(std::chrono::seconds cacheExpiration = 0s) {
    Task<> task = config().FetchAsync(cacheExpiration, {});
    EXPECT_TRUE(SettleUntil([&] { return task.IsFinished(); }, 10));
    return task;
  }
  std::optional<bool> Activate() {
    Task<bool> task = config().ActivateAsync({});
    EXPECT_TRUE(SettleUntil([&] { return task.IsFinished(); }, 10));
    return task.result();
  }
};

TEST_F(RemoteConfigThreadsTest, FetchedValuesReplaceTheDefaultsOnlyOnceActivated) {
  Task<> defaults = config().SetDefaultsAsync({{"timePlayToShowAd", 15.0},
                                               {"adInterOnStart", true},
                                               {"FTUE_Character", std::string("masarati")},
                                               {"rewardByAd", std::int64_t{300}}},
                                              {});
  Settle();
  ASSERT_TRUE(defaults.IsCompleted());
  WriteRemote(R"({"timePlayToShowAd": "20.5", "rewardByAd": 700, "adMrecOpenUnitId": "unit-1"})");

  std::thread::id callbackThread;
  Task<> fetch = config().FetchAsync(0s, [&](const Task<>&) { callbackThread = std::this_thread::get_id(); });
  ASSERT_TRUE(SettleUntil([&] { return fetch.IsFinished(); }, 10));
  EXPECT_TRUE(fetch.IsCompleted());
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(config().Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(config().Info().fetchTime, engine::Clock::LocalNow());
  EXPECT_EQ(config().GetDouble("timePlayToShowAd"), 15.0);
  EXPECT_EQ(config().GetValue("timePlayToShowAd").source, ValueSource::DefaultValue);

  EXPECT_EQ(Activate(), true);
  EXPECT_EQ(config().GetDouble("timePlayToShowAd"), 20.5);
  EXPECT_EQ(config().GetLong("rewardByAd"), 700);
  EXPECT_EQ(config().GetValue("rewardByAd").source, ValueSource::RemoteValue);
  EXPECT_TRUE(config().GetBoolean("adInterOnStart"));
  EXPECT_EQ(config().GetString("FTUE_Character"), "masarati");
  EXPECT_EQ(config().GetValue("absent").source, ValueSource::StaticValue);
  EXPECT_EQ(config().Keys(), (std::vector<std::string>{"FTUE_Character", "adInterOnStart", "adMrecOpenUnitId",
                                                       "rewardByAd", "timePlayToShowAd"}));
  EXPECT_EQ(Activate(), false);  // nothing new since
  EXPECT_THROW(config().GetLong("timePlayToShowAd"), ValueFormatError);
  EXPECT_THROW(config().GetBoolean("adMrecOpenUnitId"), ValueFormatError);
}

TEST_F(RemoteConfigThreadsTest, AYoungEnoughFetchAnswersFromTheCacheWithoutReadingTheSource) {
  WriteRemote(R"({"timeSessionSPCity": 90})");
  Fetch();
  EXPECT_EQ(Activate(), true);
  WriteRemote(R"({"timeSessionSPCity": 120})");

  EXPECT_TRUE(Fetch(12h).IsCompleted());
  EXPECT_EQ(config().Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(Activate(), false);
  EXPECT_EQ(config().GetLong("timeSessionSPCity"), 90);

  clock().Advance(13h);
  Fetch(12h);
  EXPECT_EQ(Activate(), true);
  EXPECT_EQ(config().GetLong("timeSessionSPCity"), 120);
}

TEST_F(RemoteConfigThreadsTest, ReadsBeyondTheThrottleBudgetAreThrottledUntilTheWindowMovesOn) {
  ServiceSettings settings;
  settings.remoteConfig.throttleFetches = 2;
  settings.remoteConfig.throttleWindowSeconds = 3600;
  RestartServices(settings);
  WriteRemote(R"({"a": 1})");
  const engine::DateTime first = engine::Clock::LocalNow();
  Fetch();
  clock().Advance(10min);
  Fetch();
  clock().Advance(10min);

  EXPECT_TRUE(Fetch().IsCompleted());
  EXPECT_EQ(config().Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(config().Info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(config().Info().throttledEndTime, first + 1h);
  EXPECT_TRUE(log().ContainsFragment("[remoteConfig] fetch throttled until 2026-06-01 13:00:00"));

  clock().Advance(40min);
  Fetch();
  EXPECT_EQ(config().Info().lastFetchStatus, LastFetchStatus::Success);
}

TEST_F(RemoteConfigThreadsTest, TheScriptAndTheNetworkPickTheFetchAnswer) {
  WriteRemote(R"({"a": 1})");
  struct Case {
    const char* name;
    Outcome outcome;
    device::NetworkReachability network;
    TaskStatus task;
    LastFetchStatus status;
    FetchFailureReason reason;
  };
  using device::NetworkReachability;
  const std::vector<Case> cases = {
      {"error", Outcome::Failure(static_cast<int>(FetchFailureCode::Error), "backend"),
       NetworkReachability::ReachableViaLocalAreaNetwork, TaskStatus::Completed, LastFetchStatus::Failure,
       FetchFailureReason::Error},
      {"throttled", Outcome::Failure(static_cast<int>(FetchFailureCode::Throttled), ""),
       NetworkReachability::ReachableViaLocalAreaNetwork, TaskStatus::Completed, LastFetchStatus::Failure,
       FetchFailureReason::Throttled},
      {"pending", Outcome::Failure(static_cast<int>(FetchFailureCode::Pending), ""),
       NetworkReachability::ReachableViaLocalAreaNetwork, TaskStatus::Completed, LastFetchStatus::Pending,
       FetchFailureReason::None},
      {"faulted", Outcome::Failure(42, "internal"), NetworkReachability::ReachableViaLocalAreaNetwork,
       TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
      {"no network", Outcome::Success(), NetworkReachability::NotReachable, TaskStatus::Completed,
       LastFetchStatus::Failure, FetchFailureReason::Error},
      {"carrier data", Outcome::Success(), NetworkReachability::ReachableViaCarrierDataNetwork,
       TaskStatus::Completed, LastFetchStatus::Success, FetchFailureReason::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config().script("FetchAsync").Queue(c.outcome);
    services().device().SetReachability(c.network);
    Task<> task = Fetch();
    EXPECT_EQ(task.status(), c.task);
    EXPECT_EQ(config().Info().lastFetchStatus, c.status);
    EXPECT_EQ(config().Info().lastFetchFailureReason, c.reason);
    const std::vector<ServiceError> errors = c.task == TaskStatus::Faulted
                                                 ? std::vector<ServiceError>{{42, "internal"}}
                                                 : std::vector<ServiceError>{};
    EXPECT_EQ(task.errors(), errors);
  }
  config().script("FetchAsync").Queue(Outcome::Canceled());
  EXPECT_TRUE(Fetch().IsCanceled());
}

TEST_F(RemoteConfigThreadsTest, AnUnreadableOrRefusedSourceFailsTheFetchAndKeepsTheFetchedValues) {
  WriteRemote(R"({"a": 1})", "good.json");
  WriteRemote(R"({"a": [1]})", "nested.json");
  config().SetSource((dataDir().path() / "good.json").string());
  Fetch();
  EXPECT_EQ(Activate(), true);

  const std::vector<std::pair<std::string, std::string>> cases = {
      {(dataDir().path() / "missing.json").string(), "missing.json: no such file"},
      {(dataDir().path() / "nested.json").string(), "nested.json: a value is an object or an array"},
      {"ftp://127.0.0.1/remote_config.json", "only http:// URLs are fetched"},
      {"http://", "the URL has no host"},
  };
  for (const auto& [source, reason] : cases) {
    SCOPED_TRACE(source);
    config().SetSource(source);
    EXPECT_TRUE(Fetch().IsCompleted());
    EXPECT_EQ(config().Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config().Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(log().ContainsFragment(reason));
    EXPECT_EQ(Activate(), false);
    EXPECT_EQ(config().GetLong("a"), 1);
  }
}

TEST_F(RemoteConfigThreadsTest, SetDefaultsSpellsEveryTypeAsTheServiceReadsIt) {
  config().SetDefaultsAsync({{"b", false}, {"i", std::int64_t{-3}}, {"f", 8.6}, {"whole", 15.0}}, {});
  Settle();
  EXPECT_EQ(config().GetString("b"), "false");
  EXPECT_EQ(config().GetString("i"), "-3");
  EXPECT_EQ(config().GetString("f"), "8.6");
  EXPECT_EQ(config().GetString("whole"), "15");

  config().script("SetDefaultsAsync").Queue(Outcome::Failure(3, "busy"));
  Task<> failed = config().SetDefaultsAsync({{"other", true}}, {});
  Settle();
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_EQ(config().Keys(), (std::vector<std::string>{"b", "f", "i", "whole"}));
}

}  // namespace
}  // namespace sdk::remoteconfig
