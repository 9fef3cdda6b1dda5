#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/Redact.h"
#include "tests/support/ServicesFixture.h"

namespace sdk {
namespace {

using RedactionThreadsTest = testing_support::ServicesFixture;

TEST_F(RedactionThreadsTest, TokensAndIdentifiersReachTheLogOnlyAsTheirLastFourCharacters) {
  struct Case {
    const char* what;
    std::string secret;
    std::function<void(Services&, const std::string&)> use;
  };
  const std::vector<Case> cases = {
      {"messaging token", "fcm-token-abcdef-9f3k",
       [](Services& s, const std::string& t) {
         engine::Connection c = s.messaging().AddTokenReceived([](const std::string&) {});
         s.messaging().DeliverToken(t);
         s.scheduler().JoinWorkers();
       }},
      {"uninstall token", "uninstall-token-77x1",
       [](Services& s, const std::string& t) { s.attribution().UpdateServerUninstallToken(t); }},
      {"developer key", "ABCDEFGHIJKLMNOPQRS123",
       [](Services& s, const std::string& k) { s.attribution().InitSdk(k, "000000000", {}); }},
      {"refused developer key", "ABCDEFGHIJ-bad-key-9876",
       [](Services& s, const std::string& k) { s.attribution().InitSdk(k, "000000000", {}); }},
      {"user id", "user-id-0042-a1b2",
       [](Services& s, const std::string& id) { s.analytics().SetUserId(id); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log().Clear();
    c.use(services(), c.secret);
    EXPECT_TRUE(log().ContainsFragment(Redact(c.secret))) << c.what;
    EXPECT_FALSE(log().ContainsFragment(c.secret.substr(0, c.secret.size() - 4)));
  }
}

TEST_F(RedactionThreadsTest, TheAdvertisingIdAndTheAttributionIdAreRedactedToo) {
  ServiceSettings settings;
  settings.device.advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  settings.attribution.attributionId = "1700000000000-1234567";
  RestartServices(settings);
  std::string answered;
  services().device().RequestAdvertisingIdentifierAsync(
      [&](const std::string& id, bool, const std::string&) { answered = id; });
  services().attribution().InitSdk(settings.attribution.devKey, "000000000", {});
  services().attribution().StartSdk();
  Settle();
  EXPECT_EQ(answered, settings.device.advertisingId);
  EXPECT_TRUE(log().ContainsFragment("[device] advertising id ***000d"));
  EXPECT_TRUE(log().ContainsFragment("[attribution] started, id ***4567"));
  EXPECT_FALSE(log().ContainsFragment("38400000"));
  EXPECT_FALSE(log().ContainsFragment("1700000000000"));
}

}  // namespace
}  // namespace sdk
