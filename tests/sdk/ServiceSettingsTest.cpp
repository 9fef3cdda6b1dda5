#include "sdk/ServiceSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "tests/support/ServicesFixture.h"

namespace sdk {
namespace {

class ServiceSettingsTest : public testing_support::ServicesFixture {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const std::filesystem::path path = dataDir().path() / "services.json";
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(ServiceSettingsTest, TheShippedFileLoadsAndTheStandInsTakeTheirScriptsFromIt) {
  ServiceSettings settings = ServiceSettings::Load();
  EXPECT_TRUE(log().ContainsFragment("[Services] settings loaded from"));
  RestartServices(settings);

  Script& check = services().analytics().script("CheckAndFixDependenciesAsync");
  EXPECT_EQ(check.delivery(), Delivery::WorkerThread);
  EXPECT_EQ(check.Next().latency, Latency::Frames(2));
  EXPECT_EQ(services().remoteConfig().script("FetchAsync").Next().latency, Latency::UnscaledSeconds(0.3));
  EXPECT_EQ(settings.attribution.devKey, "PLACEHOLDERDEVKEY00000");
  EXPECT_EQ(settings.attribution.conversionData, R"({"af_status":"Organic","is_first_launch":true})");
  for (const engine::LogLine& line : log().Lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(ServiceSettingsTest, ReadsQueuedOutcomesAndEveryLatencyForm) {
  ServiceSettings s = ServiceSettings::Parse(nlohmann::json::parse(R"({
    "remoteConfig": {"scripts": {"FetchAsync": {
      "delivery": "Immediate", "outcome": "failure", "code": 2, "message": "slow down", "latency": "never",
      "queue": [{"latency": {"frames": 4}}, {"outcome": "canceled", "latency": {"seconds": 1.5}},
                {"latency": {"unscaledSeconds": 0.25}}]}}}})"));
  Script script = *s.FindScript("remoteConfig", "FetchAsync");
  EXPECT_EQ(script.delivery(), Delivery::Immediate);
  EXPECT_EQ(script.Next(), Outcome::Success(Latency::Frames(4)));
  EXPECT_EQ(script.Next(), Outcome::Canceled(Latency::Seconds(1.5)));
  EXPECT_EQ(script.Next(), Outcome::Success(Latency::UnscaledSeconds(0.25)));
  EXPECT_EQ(script.Next(), Outcome::Failure(2, "slow down", Latency::Never()));
}

TEST_F(ServiceSettingsTest, AMalformedFileIsLoggedOnceAndTheBuiltInDefaultsAreUsed) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"{ \"analytics\": ", "parse error"},
      {"[]", "services.json: expected an object"},
      {R"({"anlytics": {}})", "unknown key 'anlytics'"},
      {R"({"analytics": {"scripts": {"CheckAndFixDependenciesAsync": {"delivery": "Sometimes"}}}})",
       "analytics.scripts.CheckAndFixDependenciesAsync.delivery: expected Immediate"},
      {R"({"device": {"scripts": {"X": {"latency": {"frames": 1, "seconds": 2}}}}})",
       "expected one of frames"},
      {R"({"device": {"scripts": {"X": {"latency": {"frames": -1}}}}})", "device.scripts.X.latency.frames"},
      {R"({"remoteConfig": {"throttleFetches": 2.5}})", "remoteConfig.throttleFetches: expected an integer"},
      {R"({"messaging": {"token": 5}})", "messaging.token: expected a string"},
      {R"({"device": {"reachability": "Wifi"}})", "device.reachability"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log().Clear();
    ServiceSettings s = ServiceSettings::LoadFile(Write(c.text));
    ASSERT_EQ(log().Lines().size(), 1u);
    const engine::LogLine line = log().Lines()[0];
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_NE(line.text.find("is malformed ("), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("; using the built-in defaults"), std::string::npos) << line.text;
    EXPECT_TRUE(s.scripts.empty());
    EXPECT_EQ(s.messaging.token, MessagingSettings{}.token);
  }
}

TEST_F(ServiceSettingsTest, AMissingFileFallsBackAndAScriptForAnUnknownOperationIsIgnoredWithAWarning) {
  ServiceSettings missing = ServiceSettings::LoadFile(dataDir().path() / "absent.json");
  EXPECT_TRUE(log().ContainsFragment("absent.json is missing or unreadable; using the built-in defaults"));
  EXPECT_TRUE(missing.scripts.empty());

  RestartServices(
      ServiceSettings::Parse(nlohmann::json::parse(R"({"analytics": {"scripts": {"LogEvnt": {}}}})")));
  EXPECT_TRUE(log().Contains(
      "[Services] analytics has no operation 'LogEvnt'; its script in the settings is ignored"));
  EXPECT_THROW(services().analytics().script("LogEvnt"), std::out_of_range);
}

}  // namespace
}  // namespace sdk
