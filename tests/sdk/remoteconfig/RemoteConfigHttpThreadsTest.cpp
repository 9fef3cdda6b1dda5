#include "sdk/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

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

}  // namespace
}  // namespace sdk::remoteconfig
