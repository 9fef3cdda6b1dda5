/*
 * Takes the attribution service from InitSdk through StartSdk to the answers its listener receives
 * and the entries it writes to attribution.jsonl. InitSdk must accept the key before StartSdk has
 * any effect, and events sent before the start are dropped. Ad revenue goes through a module with
 * a start of its own, yet its entries share one list and one file with the events. The listener's
 * answers all land in one vector, which the tests read after letting the services settle.
 */
#include "sdk/attribution/Attribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ServicesFixture.h"

namespace sdk::attribution {
namespace {

class AttributionTest : public testing_support::ServicesFixture {
 protected:
  Attribution& attribution() { return services().attribution(); }
  // Gives each of the four callbacks its own prefix, so the single answers vector shows which one
  // ran, with what text and in what order. The callbacks hold this and must not outlive the
  // fixture.
  ConversionListener Listener() {
    return {[this](const std::string& data) { answers.push_back("success " + data); },
            [this](const std::string& error) { answers.push_back("fail " + error); },
            [this](const std::string& data) { answers.push_back("open " + data); },
            [this](const std::string& error) { answers.push_back("open fail " + error); }};
  }
  // The order matters: StartSdk without a successful InitSdk is ignored.
  void Start() {
    attribution().InitSdk(services().settings().attribution.devKey, "000000000", Listener());
    attribution().StartSdk();
  }
  // Reads the file from its beginning each time; a missing file gives no lines.
  std::vector<std::string> FileLines() {
    std::ifstream in(dataDir().path() / "attribution.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::vector<std::string> answers;
};

TEST_F(AttributionTest, ConversionDataIsAnsweredOnceAtTheNextFrameAfterTheStart) {
  Start();
  // The second start is recorded as a call but must not ask for the conversion data again; the
  // one-element comparison below would show a second answer.
  attribution().StartSdk();
  EXPECT_TRUE(answers.empty());
  Settle(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"success " + AttributionSettings{}.conversionData}));
  EXPECT_EQ(services().recorder().Count("attribution.StartSdk"), 2);
}

TEST_F(AttributionTest, AFailedConversionAnswersTheFailureAndNoListenerGetsNothing) {
  // Queued ahead of Start so that the outcome is in place when the start asks for conversion data.
  attribution().script("ConversionData").Queue(Outcome::Failure(1, "network down"));
  Start();
  Settle();
  EXPECT_EQ(answers, (std::vector<std::string>{"fail network down"}));

  // Begins again with services that have not been started; attribution() is looked up anew on each
  // use, so the calls below reach the new ones.
  RestartServices({});
  attribution().InitSdk(AttributionSettings{}.devKey, "000000000", {});
  attribution().StartSdk();
  EXPECT_TRUE(attribution().started());
  // Without a listener nothing is even scheduled, though the service itself counts as started.
  EXPECT_EQ(services().scheduler().pending(), 0u);
}

TEST_F(AttributionTest, AWrongDeveloperKeyIsRefusedAndTheServiceNeverStarts) {
  for (const char* key : {"", "short", "PLACEHOLDERDEVKEY0000-", "PLACEHOLDERDEVKEY000000"}) {
    SCOPED_TRACE(key);
    // A refused key raises no exception: initialized() stays false, and the StartSdk that follows
    // only leaves a log line.
    attribution().InitSdk(key, "000000000", Listener());
    attribution().StartSdk();
    EXPECT_FALSE(attribution().initialized());
    EXPECT_FALSE(attribution().started());
  }
  EXPECT_TRUE(log().ContainsFragment("[attribution] StartSdk before a successful InitSdk: ignored"));
}

TEST_F(AttributionTest, EventsAndAdRevenueAreAppendedInOrderOnceStarted) {
  // Dropped for good, not held back until the start: it is absent from the expected lines below.
  attribution().SendEvent("af_inters_ad_eligible", {{"placement", "startlevel"}});
  Start();
  attribution().SendEvent("af_rewarded_ad_displayed",
                          {{"placement", "revive"}, {"item", "default"}, {"internet", "wifi"}});
  // The revenue module does not start along with the service and would drop the next call without
  // this.
  attribution().adRevenue().Start();
  attribution().adRevenue().LogAdRevenue("googleadmob", MediationNetwork::GoogleAdMob, 0.0025, "USD",
                                         {{"country", ""}, {"ad_unit", "unit"}, {"ad_type", "reward"}});
  attribution().SendEvent("ad_reward", {});

  // Events and revenue lie in one file in the order of the calls, told apart by "kind", with
  // values in the order they were given.
  const std::vector<std::string> expected = {
      R"({"kind":"event","name":"af_rewarded_ad_displayed","values":{"placement":"revive","item":"default","internet":"wifi"}})",
      R"({"kind":"ad_revenue","network":"googleadmob","mediationNetwork":"GoogleAdMob","revenue":0.0025,"currency":"USD","values":{"country":"","ad_unit":"unit","ad_type":"reward"}})",
      R"({"kind":"event","name":"ad_reward","values":{}})",
  };
  EXPECT_EQ(FileLines(), expected);
  // Stops the test here on a wrong count, so that the index below stays within the list.
  ASSERT_EQ(attribution().Entries().size(), expected.size());
  EXPECT_EQ(attribution().Entries()[0].dump(), expected[0]);
  EXPECT_TRUE(log().ContainsFragment("event 'af_inters_ad_eligible' before the start: dropped"));
}

TEST_F(AttributionTest, AdRevenueOutsideWhatTheModuleTakesIsDropped) {
  AdRevenue& revenue = attribution().adRevenue();
  // Amount and currency are both acceptable, which leaves the missing start as the reason for the
  // drop.
  revenue.LogAdRevenue("ironsource", MediationNetwork::IronSource, 0.5, "USD", {});
  EXPECT_TRUE(log().ContainsFragment("ad revenue dropped: the module has not started"));
  // The module starts alone: this test never calls InitSdk or StartSdk, and the last entry is
  // still kept.
  revenue.Start();
  // NaN needs a case of its own because every ordered comparison with it is false, so a check such
  // as "below 0 or above 1000" would let it through.
  const std::vector<std::pair<double, const char*>> refused = {
      {1200, "USD"}, {-0.1, "USD"}, {std::nan(""), "USD"}, {INFINITY, "USD"}, {0.5, "usd"}, {0.5, "US"}};
  for (const auto& [value, currency] : refused)
    revenue.LogAdRevenue("ironsource", MediationNetwork::IronSource, value, currency, {});
  EXPECT_TRUE(attribution().Entries().empty());
  // The upper bound belongs to the range: 1000 is taken, 1200 was not.
  revenue.LogAdRevenue("ironsource", MediationNetwork::IronSource, 1000, "EUR", {});
  EXPECT_EQ(attribution().Entries().size(), 1u);
  // Dropped calls are recorded too: one before the start, six refused and one kept make 8.
  EXPECT_EQ(services().recorder().Count("adRevenue.LogAdRevenue"), 8);
}

TEST_F(AttributionTest, AppOpenAttributionReachesTheListenerAsScripted) {
  Start();
  Settle();
  // Removes the conversion answer that the start produced, leaving only the app-open answers to
  // compare.
  answers.clear();
  attribution().DeliverAppOpenAttribution(R"({"link":"x"})");
  // Applies to the second delivery only. Both are made before Settle, so the outcome is drawn when
  // the delivery is requested; drawn later, the first one would have taken the failure.
  attribution().script("AppOpenAttribution").Queue(Outcome::Failure(1, "no link"));
  attribution().DeliverAppOpenAttribution("");
  Settle();
  EXPECT_EQ(answers, (std::vector<std::string>{R"(open {"link":"x"})", "open fail no link"}));
}

}  // namespace
}  // namespace sdk::attribution
