// The attribution helper with the service and messaging answering on worker threads.
#include "services/AppsFlyerHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/object/World.h"
#include "tests/support/ServicesFixture.h"

namespace Base {
namespace {

using sdk::Outcome;

class AppsFlyerHelperThreadsTest : public testing_support::ServicesFixture {
 protected:
  // The order matters: the old helper goes while its services still run, the script is set on the
  // restarted services, and getConversionData is set before the frame in which Start runs.
  AppsFlyerHelper& Create(bool getConversionData) {
    if (helper) engine::DestroyImmediate(helper->gameObject());
    RestartServices(sdk::ServiceSettings{});
    services().attribution().script("ConversionData").SetDelivery(sdk::Delivery::WorkerThread);
    helper = &world().CreateGameObject("ATT").AddComponent<AppsFlyerHelper>();
    helper->getConversionData = getConversionData;
    StepFrames(1);  // Start
    return *helper;
  }

  AppsFlyerHelper* helper = nullptr;
};

TEST_F(AppsFlyerHelperThreadsTest, TheAdRevenueModuleStartsOnceAtTheFirstConversionAnswer) {
  struct Case {
    const char* name;
    bool getConversionData;
    Outcome first;
    bool secondIsSuccess;
    int starts;
  };
  const std::vector<Case> cases = {
      {"success then success", true, Outcome::Success(), true, 1},
      {"failure then success", true, Outcome::Failure(1, "no data"), true, 1},
      {"success then failure", true, Outcome::Success(), false, 1},
      {"no conversion data wanted", false, Outcome::Success(), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppsFlyerHelper& h = Create(c.getConversionData);
    // Has to be queued before StartSDK, which asks for the conversion data.
    services().attribution().script("ConversionData").Queue(c.first);
    h.StartSDK();
    Settle(2);
    // Only the first answer comes through the service. The second calls the handler directly, to
    // show that neither a success nor a failure starts the module again.
    if (c.getConversionData) {
      if (c.secondIsSuccess) {
        h.onConversionDataSuccess("{}");
      } else {
        h.onConversionDataFail("late");
      }
    }
    EXPECT_EQ(services().recorder().Count("adRevenue.Start"), c.starts);
    EXPECT_EQ(h.isAppsFlyerAdRevenueStarted(), c.starts == 1);
    EXPECT_EQ(log().Count("[AppsFlyer] AppsFlyerAdRevenue Start"), c.starts);
    // The log carries over from case to case, so without this the second case would count 2 start
    // lines instead of 1.
    log().Clear();
  }
}

TEST_F(AppsFlyerHelperThreadsTest, StartWaitsForTrackingThenStartsWithTheSettingsKey) {
  AppsFlyerHelper& h = Create(true);
  h.isDebug = true;
  h.StartSDK();
  // Read without stepping a frame, so StartSDK itself must have made the wait and init calls.
  const auto wait = services().recorder().Calls("attribution.WaitForAttUserAuthorizationWithTimeoutInterval");
  ASSERT_EQ(wait.size(), 1u);
  EXPECT_EQ(wait[0].arguments["seconds"], 60);
  const auto init = services().recorder().Calls("attribution.InitSdk");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].arguments["devKey"], "Vw7tRb2KpXe5NcMz8LqHa3") << "the key of the ads settings asset";
  EXPECT_TRUE(services().attribution().started());
  EXPECT_TRUE(log().Contains("[AppsFlyer] StartSDK AppleAppId: "));
}

TEST_F(AppsFlyerHelperThreadsTest, TokensFromAWorkerGoToTheServiceAndOnlyRedactedToTheLog) {
  Create(true);
  Settle(1);  // the settings' token first, so the one below is the last
  services().messaging().DeliverToken("uninstall-secret-1234");
  Settle(1);
  const auto calls = services().recorder().Calls("attribution.UpdateServerUninstallToken");
  ASSERT_FALSE(calls.empty());
  // Only the last call is compared, as the token from the settings may have been forwarded before
  // it.
  EXPECT_EQ(calls.back().arguments["token"], "uninstall-secret-1234");
  // The handler runs on the worker that delivers the token and calls the service from there, so it
  // must not touch anything bound to the main thread.
  EXPECT_NE(calls.back().thread, std::this_thread::get_id());
  EXPECT_TRUE(log().Contains("[AppsFlyer] OnTokenReceived DeviceToken ***1234"));
  // Looks through every captured line, so a token logged in full next to the redacted line also
  // fails.
  for (const std::string& line : log().Texts()) EXPECT_EQ(line.find("uninstall-secret"), std::string::npos);
}

}  // namespace
}  // namespace Base
