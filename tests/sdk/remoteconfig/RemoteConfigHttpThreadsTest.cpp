#include "sdk/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/LocalHttpServer.h"
#include "tests/support/ServicesFixture.h"

namespace sdk::remoteconfig {
namespace {

using namespace std::chrono_literals;

class RemoteConfigHttpThreadsTest : public testing_support::ServicesFixture {
 protected:
  RemoteConfig& config() { return services().remoteConfig(); }
  void FetchAndActivate() {
    Task<> fetch = config().FetchAsync(0s, {});
    ASSERT_TRUE(SettleUntil([&] { return fetch.IsFinished(); }, 10));
    Task<bool> activate = config().ActivateAsync({});
    ASSERT_TRUE(SettleUntil([&] { return activate.IsFinished(); }, 10));
  }

  testing_support::LocalHttpServer server;
};

TEST_F(RemoteConfigHttpThreadsTest, FetchesTheDocumentFromAnHttpUrl) {
  server.Serve("/remote_config.json", R"({"timePlayToShowAd": "30", "adUseBackup": false})");
  config().SetSource(server.Url("/remote_config.json"));
  FetchAndActivate();
  EXPECT_EQ(server.requests(), 1);
  EXPECT_EQ(config().Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(config().GetDouble("timePlayToShowAd"), 30);
  EXPECT_FALSE(config().GetBoolean("adUseBackup"));
}

TEST_F(RemoteConfigHttpThreadsTest, AMissingPageOrAnOversizedBodyFailsTheFetch) {
  ServiceSettings settings;
  settings.remoteConfig.maxBytes = 64;
  RestartServices(settings);
  server.Serve("/big.json", "{\"a\": \"" + std::string(1000, 'x') + "\"}");
  const std::pair<const char*, const char*> cases[] = {{"/absent.json", "HTTP status 404"},
                                                       {"/big.json", "larger than 64 bytes"}};
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    config().SetSource(server.Url(path));
    FetchAndActivate();
    EXPECT_EQ(config().Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config().Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(log().ContainsFragment(reason));
    EXPECT_TRUE(config().Keys().empty());
  }
}

TEST_F(RemoteConfigHttpThreadsTest, TheQueryOfAUrlNeverReachesTheLog) {
  server.Serve("/remote_config.json", R"({"a": 1})");
  config().SetSource(server.Url("/remote_config.json?key=secret-api-key"));
  FetchAndActivate();
  EXPECT_TRUE(log().ContainsFragment("fetched 1 values from " + server.Url("/remote_config.json")));
  EXPECT_FALSE(log().ContainsFragment("secret-api-key"));
}

TEST_F(RemoteConfigHttpThreadsTest, CredentialsInAUrlNeverReachTheLog) {
  server.Serve("/remote_config.json", R"({"a": 1})");
  const std::string host = server.Url("").substr(std::string("http://").size());
  const struct {
    std::string source;
    std::string shown;
  } cases[] = {
      {"http://player:hunter2@" + host + "/remote_config.json", "fetched 1 values from http://***@" + host},
      {"http://player:hunter2@" + host + "/absent.json",
       "http://***@" + host + "/absent.json: HTTP status 404"},
      {"https://player:hunter2@" + host + "/x.json", "source 'https://***@" + host + "/x.json' refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    log().Clear();
    config().SetSource(c.source);
    FetchAndActivate();
    EXPECT_TRUE(log().ContainsFragment(c.shown));
    EXPECT_FALSE(log().ContainsFragment("hunter2"));
    EXPECT_FALSE(log().ContainsFragment("player"));
  }
}

TEST_F(RemoteConfigHttpThreadsTest, ShuttingDownCancelsAStalledReadAtOnce) {
  ServiceSettings settings;
  settings.remoteConfig.timeoutSeconds = 10;
  RestartServices(settings);
  server.Stall("/remote_config.json");
  config().SetSource(server.Url("/remote_config.json"));
  bool answered = false;
  config().FetchAsync(0s, [&answered](const Task<>&) { answered = true; });
  // The request has reached the server: the transfer is in flight.
  for (int i = 0; i < 500 && server.requests() == 0; ++i) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(server.requests(), 1);

  const auto start = std::chrono::steady_clock::now();
  services().scheduler().Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "shutdown waited for the stalled transfer";
  StepFrames(2);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace sdk::remoteconfig
