// The outcome-callback contract of each network, its reload schedule and unit rotation, the bounded
// initialisation retries, and the revenue report.
#include <gtest/gtest.h>

#include <functional>

#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using sdk::Latency;
using sdk::Outcome;
using Events = std::vector<std::pair<AdEvent, AdType>>;

class NetworkContractTest : public AdsFixture {};

TEST_F(NetworkContractTest, ARewardAfterTheCloseStillPaysAndAnEarlyClosePaysNothing) {
  // The show function hides which helper is called, so one loop body can hold both networks to the
  // same contract.
  struct Case {
    const char* name;
    sdk::ads::AdNetwork& network;
    const char* unit;
    std::function<void(AdCallback)> show;
  } cases[] = {
      {"ironSource", ironSdk(), "rewardedVideo",
       [this](AdCallback cb) { iron().ShowVideoRewarded(std::move(cb), "Revive", "default"); }},
      {"AdMob", admobSdk(), "reward-a",
       [this](AdCallback cb) { admob().ShowVideoRewarded(std::move(cb), "Revive", "default"); }},
  };
  Init();
  admob().RewardInit();
  Settle(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& unit = c.network.unit(c.unit);
    unit.rewardAfterClose = true;
    Heard late;
    c.show(late.callback());
    Settle(60);
    EXPECT_EQ(late.events, (Events{{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}));

    // From here on the show closes without a reward and the reloads that follow fail as well,
    // which produces load failures after the request has ended.
    unit.show.Repeat(Outcome::Failure(sdk::ads::kClosedEarly, ""));
    unit.load.Repeat(Outcome::Failure(1, "no fill"));
    Heard early;
    c.show(early.callback());
    Settle(60);
    // Retries come 5 and then 10 seconds after a failure, so 20 seconds take in the first two of
    // them.
    StepSeconds(20);  // later load failures must not reach the closed request
    Settle(5);
    EXPECT_EQ(early.events, (Events{{AdEvent::Show, AdType::Reward}}));
  }
}

TEST_F(NetworkContractTest, AnInterstitialClosedWithoutSuccessHearsShowAtTheClose) {
  Init();
  ironSdk().unit("interstitial").show.Repeat(Outcome::Failure(sdk::ads::kClosedEarly, ""));
  Heard heard;
  iron().ShowInterstitial(heard.callback(), "CompleteLevel", "default");
  Settle(60);
  // The first Show comes when the ad opens, the second when it closes without success.
  EXPECT_EQ(heard.events, (Events{{AdEvent::Show, AdType::Inter}, {AdEvent::Show, AdType::Inter}}));
}

TEST_F(NetworkContractTest, ARewardedVideoRewardConfirmedWithinTheLateWindowStillPays) {
  // Networks confirm rewards late (server-side checks); a reward later than the window pays nothing.
  struct Case {
    const char* name;
    sdk::ads::AdNetwork& network;
    const char* unit;
    std::function<void(AdCallback)> show;
    double rewardAfterSeconds;
    bool paid;
  };
  constexpr double kWindow = AdFormat::kLateWindowSeconds;
  // Keeps the window from being shortened below a minute unnoticed. It also keeps the rows at
  // kWindow - 5 at 55 seconds or more, so they really test a late reward.
  static_assert(kWindow >= 60);
  const Case cases[] = {
      {"ironSource, within the window", ironSdk(), "rewardedVideo",
       [this](AdCallback cb) { iron().ShowVideoRewarded(std::move(cb), "Revive", "default"); }, kWindow - 5,
       true},
      {"AdMob, within the window", admobSdk(), "reward-a",
       [this](AdCallback cb) { admob().ShowVideoRewarded(std::move(cb), "Revive", "default"); }, kWindow - 5,
       true},
      {"ironSource, after the window", ironSdk(), "rewardedVideo",
       [this](AdCallback cb) { iron().ShowVideoRewarded(std::move(cb), "Revive", "default"); }, kWindow + 5,
       false},
  };
  Init();
  admob().RewardInit();
  Settle(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& unit = c.network.unit(c.unit);
    unit.rewardAfterClose = true;
    // Unscaled, so the delay does not depend on the game's time scale.
    unit.rewardDelay = Latency::UnscaledSeconds(c.rewardAfterSeconds);
    const int rewardsBefore = AdsManager::TotalRewardSuccess;
    Heard heard;
    c.show(heard.callback());
    Settle(60);
    // Runs to a second beyond the reward's delay, so that in the last row the reward has arrived
    // and been refused, not merely failed to come yet.
    StepSeconds(c.rewardAfterSeconds + 1);
    Settle(5);
    Events expected{{AdEvent::Show, AdType::Reward}};
    if (c.paid) expected.emplace_back(AdEvent::ShowSuccess, AdType::Reward);
    EXPECT_EQ(heard.events, expected);
    EXPECT_EQ(AdsManager::TotalRewardSuccess, rewardsBefore + (c.paid ? 1 : 0));
  }
  EXPECT_TRUE(log().ContainsFragment("not paid"));
}

TEST_F(NetworkContractTest, ALateRewardDeliveredTwicePaysOnce) {
  Init();
  auto& unit = ironSdk().unit("rewardedVideo");
  unit.rewardAfterClose = true;
  unit.rewardDelay = Latency::UnscaledSeconds(10);
  auto& listener = ironSdk().rewardedVideo;
  std::vector<sdk::ads::IronSourceAdInfo> rewards;
  // The capture copies the network's own handler before the wrapper replaces it, so
  // `network(info)` calls that handler and not the wrapper itself.
  listener.completed = [network = listener.completed, &rewards](const sdk::ads::IronSourceAdInfo& info) {
    rewards.push_back(info);
    network(info);
  };
  Heard heard;
  iron().ShowVideoRewarded(heard.callback(), "Revive", "default");
  Settle(60);
  StepSeconds(11);
  Settle(2);
  ASSERT_EQ(rewards.size(), 1u);
  // A copy and not a reference: the call below goes through the wrapper, which appends to
  // `rewards` and may move its elements while the argument is still in use.
  const sdk::ads::IronSourceAdInfo again = rewards.front();
  listener.completed(again);
  Settle(2);
  EXPECT_EQ(heard.events, (Events{{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}));
  EXPECT_EQ(AdsManager::TotalRewardSuccess, 1);
}

TEST_F(NetworkContractTest, ARewardedInterstitialClosedBeforeItsRewardHearsCloseAtTheClose) {
  struct Case {
    const char* name;
    Outcome show;
    bool rewardAfterClose;
  } cases[] = {
      {"reward after the close", Outcome::Success(Latency::Frames(30)), true},
      {"closed early", Outcome::Failure(sdk::ads::kClosedEarly, "", Latency::Frames(30)), false},
  };
  Init();
  admob().RewardInterInit();
  Settle(5);
  auto& unit = admobSdk().unit("rinter-a");
  // Thirty frames after the close, so the first row's reward falls inside the Settle(60) further
  // down.
  unit.rewardDelay = Latency::Frames(30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit.show.Repeat(c.show);
    unit.rewardAfterClose = c.rewardAfterClose;
    // The previous row used up its ad, so the next one has to wait for the reload.
    ASSERT_TRUE(SettleUntil([&] { return admob().RewardInterIsReady(); }));
    Heard heard;
    admob().ShowRewardedInterstitial(heard.callback(), "Revive", "default");
    // Both waits are needed. `showing` is false before the ad opens too, so waiting only for false
    // would pass before the show had begun.
    ASSERT_TRUE(SettleUntil([&] { return admob().rewardInter.showing; }));
    ASSERT_TRUE(SettleUntil([&] { return !admob().rewardInter.showing; }));
    // Unlike a rewarded video, this format has no late window: the close settles the request, and
    // a reward after it is logged as not paid.
    EXPECT_EQ(heard.events, (Events{{AdEvent::Close, AdType::InterReward}}));
    Settle(60);  // a late reward pays nothing
    EXPECT_EQ(heard.events, (Events{{AdEvent::Close, AdType::InterReward}}));
  }
  EXPECT_EQ(AdsManager::TotalRewardSuccess, 0);
  EXPECT_TRUE(log().ContainsFragment("not paid"));
}

TEST_F(NetworkContractTest, AnIronSourceInterstitialSuccessAfterItsCloseIsCounted) {
  Init();
  auto& unit = ironSdk().unit("interstitial");
  unit.rewardAfterClose = true;  // the show success comes after the close
  unit.rewardDelay = Latency::Frames(20);
  Heard heard;
  iron().ShowInterstitial(heard.callback(), "CompleteLevel", "default");
  // Two events mean the ad has opened and closed. The success is still 20 frames away, so the
  // total has to be unchanged here.
  ASSERT_TRUE(SettleUntil([&] { return heard.events.size() == 2; }));
  EXPECT_EQ(AdsManager::TotalInterSuccess, 0);
  Settle(40);
  // The late success raises the total only; the caller hears no third event.
  EXPECT_EQ(heard.events, (Events{{AdEvent::Show, AdType::Inter}, {AdEvent::Show, AdType::Inter}}));
  EXPECT_EQ(AdsManager::TotalInterSuccess, 1);
}

TEST_F(NetworkContractTest, ALateRewardPaysTheShowItBelongsTo) {
  // The first play's reward comes half a second after its close, while the next show is on screen.
  Init();
  auto& unit = ironSdk().unit("rewardedVideo");
  unit.rewardAfterClose = true;
  unit.rewardDelay = Latency::Frames(30);
  // Sixty frames on screen, so the reward 30 frames after the first close arrives while the second
  // show is still up.
  unit.show.Repeat(Outcome::Success(Latency::Frames(60)));
  Heard first;
  Heard second;
  iron().ShowVideoRewarded(first.callback(), "Revive", "default");
  ASSERT_TRUE(SettleUntil([&] { return !iron().reward.showing; }));
  // The second show can start only once the reload is ready, and this has to take less than the 30
  // frames of the reward's delay for the two to overlap.
  ASSERT_TRUE(SettleUntil([&] { return iron().RewardIsReady(); }));
  iron().ShowVideoRewarded(second.callback(), "Revive", "default");
  // Forty steps pass the first show's reward but not the end of the second show at 60, so the
  // success may appear only in `first`.
  Settle(40);
  EXPECT_EQ(first.events, (Events{{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}));
  EXPECT_EQ(second.events, (Events{{AdEvent::Show, AdType::Reward}}));
  // The second reward is due about 60 + 30 = 90 frames after its show began; 40 + 120 steps go
  // well past that.
  Settle(120);
  EXPECT_EQ(second.events, (Events{{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}));
}

TEST_F(NetworkContractTest, ABackgroundLoadFailureDuringAShowLeavesItAlone) {
  Init();
  auto& unit = ironSdk().unit("rewardedVideo");
  unit.show.Repeat(Outcome::Success(Latency::Frames(30)));
  Heard heard;
  iron().ShowVideoRewarded(heard.callback(), "Revive", "default");
  // Twenty steps into a show of 30 frames; with the five after the failure it is still on screen,
  // so pause and status have to be those of a running show.
  Settle(20);
  ASSERT_TRUE(iron().reward.holdsPause);
  // A load started before the show fails while the ad plays.
  ironSdk().rewardedVideo.loadFailed({509, "no fill"});
  Settle(5);
  EXPECT_TRUE(iron().reward.holdsPause);
  // The failure must not overwrite the status of the show, nor release the pause while the ad
  // covers the game.
  EXPECT_EQ(iron().StatusReward(), AdEvent::Show);
  Settle(60);
  EXPECT_EQ(heard.events, (Events{{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}));
  EXPECT_FALSE(iron().reward.holdsPause);
}

TEST_F(NetworkContractTest, FailedLoadsRetryAfter5Then10Then15SecondsAndThenStop) {
  ironSdk().unit("interstitial").load.Repeat(Outcome::Failure(1, "no fill"));
  // Other formats load through the same recorded call, so only the interstitial's calls are
  // counted.
  auto loads = [&] {
    int n = 0;
    for (const auto& call : services().recorder().Calls("ironSource.Load"))
      n += call.arguments["format"] == "interstitial";
    return n;
  };
  StepFrames(1);
  // Started by hand instead of through Init(), so that the first load falls inside the loop below,
  // which notes the frame of each one.
  manager().StartCoroutine(AdsManager::DOInit(false));
  std::vector<int> frames;
  // 3600 frames are a minute. The loads fall at about 0, 5, 15 and 30 seconds, so the last half
  // minute shows that no further retry follows.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    const int before = loads();
    Settle(1);
    if (loads() > before) frames.push_back(engine::Time::frameCount());
  }
  ASSERT_EQ(frames.size(), 4u);  // the first load and three retries, then none
  std::vector<int> gaps;
  // Whole-number division drops the few frames a retry may take beyond its delay: 302 frames still
  // count as 5 seconds.
  for (std::size_t i = 1; i < frames.size(); ++i) gaps.push_back((frames[i] - frames[i - 1]) / 60);
  EXPECT_EQ(gaps, (std::vector<int>{5, 10, 15}));
}

TEST_F(NetworkContractTest, AdmobWalksItsUnitListOnFailures) {
  settings().ADMOB_Android.interIds = {"u1", "u2", "u3"};
  admobSdk().unit("u1").load.Repeat(Outcome::Failure(1, "no fill"));
  admobSdk().unit("u2").load.Repeat(Outcome::Failure(1, "no fill"));
  admobSdk().unit("u3").load.Repeat(Outcome::Failure(1, "no fill"));
  Init();
  admob().InterInit();
  // With retries after 5, 10 and 15 seconds, 40 seconds hold four loads. The list has three units,
  // so the fourth load wraps round to u1.
  StepSeconds(40);
  Settle(2);
  std::vector<std::string> units;
  for (const auto& call : services().recorder().Calls("admob.LoadRequest"))
    if (call.arguments["format"] == "Inter") units.push_back(call.arguments["unit"]);
  EXPECT_EQ(units, (std::vector<std::string>{"u1", "u2", "u3", "u1"}));
}

TEST_F(NetworkContractTest, TheTestUnitReplacesTheConfiguredOne) {
  // Set before Init() so that the units are chosen with the switch on; CurrentUnit then answers
  // the test unit, whatever the settings list.
  settings().useAdmobTestAdUnitId = true;
  Init();
  admob().InterInit();
  Settle(2);
  EXPECT_EQ(admob().CurrentUnit(AdType::Inter), "ca-app-pub-3940256099942544/1033173712");
}

TEST_F(NetworkContractTest, AnUnansweredInitialisationIsRetriedWithBackOffOneAtATime) {
  admobSdk().script("Initialize").Repeat(Outcome::Failure(1, "never"));
  Init();
  // These calls come while an initialisation is already under way and must join it; otherwise each
  // would start a retry chain of its own.
  for (int i = 0; i < 5; ++i) admob().InterInit();
  // The attempt at 77 seconds is the sixth; the next would come at 77 + 3 + 64 = 144, past the 120
  // stepped here.
  StepSeconds(120);
  // Attempts at 0, 3+2, 8+4, 15+8, 26+16, 45+32: six in two minutes, not forty.
  EXPECT_EQ(services().recorder().Count("admob.Initialize"), 6);
  // The back-off doubles from 2 seconds and stops at 64, so the ninth attempt waits no longer than
  // that.
  EXPECT_FLOAT_EQ(NetworkInit::BackOff(9), 64);
}

class RevenueTest : public AdsFixture {
 protected:
  // Revenue reporting is started before the test bodies run, since they log their impressions
  // straight away.
  RevenueTest() { services().adRevenue().Start(); }
  // Picks the revenue records out of all attribution entries, in order, so the tests can address
  // them by index.
  std::vector<nlohmann::ordered_json> Revenues() {
    std::vector<nlohmann::ordered_json> out;
    for (auto& entry : services().attribution().Entries())
      if (entry["kind"] == "ad_revenue") out.push_back(entry);
    return out;
  }
  int Impressions() {
    int n = 0;
    for (auto& event : services().analytics().Events()) n += event["name"] == "ad_impression";
    return n;
  }
};

TEST_F(RevenueTest, AnAdmobPaidEventReportsRevenueToAttributionOnly) {
  AdsManager::LogImpressionData(AdMediation::ADMOB, sdk::ads::AdValue{2500, "EUR", 3}, "unit");
  ASSERT_EQ(Revenues().size(), 1u);
  // AdMob states its value in millionths of the currency unit: 2500 / 1,000,000 = 0.0025.
  EXPECT_DOUBLE_EQ(Revenues()[0]["revenue"].get<double>(), 0.0025);
  EXPECT_EQ(Impressions(), 0);
  // The next ironSource record is in USD, whatever AdMob said last.
  AdsManager::LogImpressionData(AdMediation::IRON,
                                sdk::ads::ImpressionData{"ironsource", "u", "i", "US", 0.5, 1.0}, "u");
  // The second record comes from ironSource, whose data carries no currency; the EUR of the AdMob
  // record before it must not stick.
  EXPECT_EQ(Revenues()[1]["currency"], "USD");
  // Only the ironSource record adds an analytics impression; the AdMob one went to attribution
  // alone.
  EXPECT_EQ(Impressions(), 1);
}

TEST_F(RevenueTest, ImplausibleOrMissingRevenueIsNotReported) {
  AdsManager::LogImpressionData(AdMediation::IRON,
                                sdk::ads::ImpressionData{"ironsource", "u", "i", "US", {}, {}}, "u");
  AdsManager::LogImpressionData(AdMediation::IRON,
                                sdk::ads::ImpressionData{"ironsource", "u", "i", "US", 1200.0, 1200.0}, "u");
  // The first record has no revenue at all and the second claims 1200 for one impression. Both are
  // dropped before either destination, so no zero amounts are reported either.
  EXPECT_TRUE(Revenues().empty());
  EXPECT_EQ(Impressions(), 0);
}

}  // namespace
}  // namespace Base::Ads
