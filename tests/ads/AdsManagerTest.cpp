// The ads manager: pacing, VIP, the ratio conversion, the backup route and start, names in the reports,
// what each type's success and close count and show, and the ad pause.
#include <gtest/gtest.h>

#include "ads/AdNotice.h"
#include "data/profile/DataManager.h"
#include "debug/DebugMode.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using sdk::Outcome;

// Drives the ads manager against scripted ad networks and reads back three things: the events its
// callbacks receive, the counters it keeps, and what reaches analytics. Tests that show an ad
// mostly call Init() first, script the network's outcome, request the show with a Heard callback
// and settle frames until the ad has run. Others skip the networks and feed SetStatus directly,
// since that is where pacing, success counts and reports are driven from. Much of the state is
// static or global, such as the game config, debug mode and time scale, so tests that change those
// put them back before they end.
class AdsManagerTest : public AdsFixture {};

// The gap is 15 + 15 × min(watched, 2) seconds: no watched ad gives 15, one gives 30, two give 45,
// and seven still give 45 because of the cap. Each case looks one second before the limit and then
// exactly on it, so the boundary itself already counts as time to show.
TEST_F(AdsManagerTest, PacingGapIs15Then30Then45SecondsSinceTheLastClose) {
  GameConfig config;  // the default record: 15 s plus 15 s per watched ad, up to two
  AdsManager::lastTimeShowAd = engine::Time::unscaledTicks();
  struct Case {
    std::int64_t watched;
    int allowedAfter;
  };
  for (Case c : {Case{0, 15}, Case{1, 30}, Case{2, 45}, Case{7, 45}}) {
    DataManager::GameConfig = std::make_shared<GameConfig>(config);
    AdsManager::UserData().adInterstitial(c.watched);
    // The clock restarts for each case; otherwise the seconds stepped for the previous case would
    // count towards this gap.
    AdsManager::lastTimeShowAd = engine::Time::unscaledTicks();
    StepSeconds(c.allowedAfter - 1);
    EXPECT_FALSE(AdsManager::IsTimeToShowAds()) << c.watched;
    StepSeconds(1);
    EXPECT_TRUE(AdsManager::IsTimeToShowAds()) << c.watched;
  }
  // The config is static and would outlive the test, so it is cleared for whatever runs next.
  DataManager::GameConfig = nullptr;
}

TEST_F(AdsManagerTest, AnOpenAdHoldsPacingAndItsCloseReleasesIt) {
  AdsManager::SetStatus(AdType::AppOpen, AdEvent::Show, "app_open", "default", AdMediation::ADMOB, "");
  StepFrames(1);
  // Twenty seconds is longer than the basic 15-second gap, so a refusal here can come only from
  // the ad that is still open.
  StepSeconds(20);
  EXPECT_FALSE(AdsManager::IsTimeToShowAds());
  AdsManager::SetStatus(AdType::AppOpen, AdEvent::Close, "app_open", "default", AdMediation::ADMOB, "");
  StepFrames(1);
  EXPECT_FALSE(AdsManager::IsTimeToShowAds());  // the gap counts from the close
  StepSeconds(15);
  EXPECT_TRUE(AdsManager::IsTimeToShowAds());  // no rewarded video needed to unblock it
}

// The interstitial is requested with force set and is still refused for a VIP. Comparing the whole
// event list, not just looking for one entry, also proves that nothing else was reported for it,
// while the rewarded video asked for next runs to success.
TEST_F(AdsManagerTest, VipIsAnsweredShowNotTimeEvenWhenForcedButGetsRewardedVideos) {
  Init();
  AdsManager::UserData().isVIP(true);
  Heard inter, reward;
  AdsManager::ShowInterstitial(inter.callback(), "StartLevel", "default", true);
  AdsManager::ShowVideoReward(reward.callback(), "Revive", "default");
  Settle(60);
  EXPECT_EQ(inter.events, (std::vector<std::pair<AdEvent, AdType>>{{AdEvent::ShowNotTime, AdType::Inter}}));
  EXPECT_TRUE(reward.Has(AdEvent::ShowSuccess));
}

TEST_F(AdsManagerTest, FiveCompletedInterstitialsTurnTheNextIntoARewardedRequest) {
  Init();
  // The counter is set by hand in place of showing five interstitials.
  AdsManager::TotalInterSuccess = 5;
  Heard heard;
  AdsManager::ShowInterstitial(heard.callback(), "CompleteLevel", "default", true);
  Settle(60);
  ASSERT_FALSE(heard.events.empty());
  // The caller asked for an interstitial, but the events it hears carry the type of the ad that
  // replaced it.
  EXPECT_EQ(heard.events.front().second, AdType::Reward);
  EXPECT_TRUE(heard.Has(AdEvent::ShowSuccess));
  // This success is what brings the quotient down: 5.001 / 2 is about 2.5, so the next request
  // stays an interstitial.
  EXPECT_EQ(AdsManager::TotalRewardSuccess, 1);
  Heard next;
  AdsManager::ShowInterstitial(next.callback(), "CompleteLevel", "default", true);
  Settle(60);
  EXPECT_EQ(next.events.front().second, AdType::Inter);  // 5.001 / 2 is below the ratio again
}

TEST_F(AdsManagerTest, TestForceBackupServesAdmobAndLogsTheRouteEvent) {
  Init();
  AdsManager::TestForceBackup = true;
  // AdMob's interstitial is started by hand so that both networks hold a ready ad. With ironSource
  // ready as well, serving AdMob can be explained only by the forced backup and not by a missing
  // ad.
  admob().InterInit();
  Settle(10);
  ASSERT_TRUE(admob().InterIsReady());
  ASSERT_TRUE(iron().InterIsReady());
  Heard heard;
  AdsManager::ShowInterstitial(heard.callback(), "", "", true);
  Settle(60);
  EXPECT_TRUE(heard.Has(AdEvent::ShowSuccess));
  // The callback hears ShowSuccess whichever network serves, so the completion counts of the two
  // services tell which one really ran.
  EXPECT_EQ(admobSdk().completions("Inter"), 1);
  EXPECT_EQ(ironSdk().completions("interstitial"), 0);
  // The placement check sits inside the loop and would pass unnoticed if no route event existed;
  // this flag makes its absence fail.
  bool routed = false;
  for (const auto& event : services().analytics().Events()) {
    if (event["name"] == "ad_inter_iron_admob_inter") {
      routed = true;
      EXPECT_EQ(event["params"]["placement"], "default");  // the empty placement
    }
  }
  EXPECT_TRUE(routed);
}

TEST_F(AdsManagerTest, AnIronLoadFailureStartsTheAdmobInterstitialOnce) {
  // Repeat keeps the failure in force, so the first load and the reloads after it end alike.
  ironSdk().unit("interstitial").load.Repeat(Outcome::Failure(1, "no fill"));
  DataManager::GameConfig = std::make_shared<GameConfig>();
  DataManager::GameConfig->adUseBackup = true;
  Init();
  StepSeconds(40);  // the three reloads fail too
  Settle(5);
  // The backup was never started by the test: the ironSource failures did it.
  EXPECT_TRUE(admob().inter.isInit);
  int loads = 0;
  // Calls are filtered by format because the count concerns interstitial loads alone. Several
  // ironSource failures must still lead to a single AdMob load.
  for (const auto& call : services().recorder().Calls("admob.LoadRequest"))
    if (call.arguments["format"] == "Inter") ++loads;
  EXPECT_EQ(loads, 1);
  DataManager::GameConfig = nullptr;
}

// Two conditions must hold before a status is sent: debug mode is off and analytics is
// initialised. The second and third cases break one each, and no event may appear.
TEST_F(AdsManagerTest, AStatusReachesAnalyticsOnlyThroughTheGatewayWithItsNormalisedNamesAndValues) {
  struct Case {
    const char* name;
    bool debugMode;
    FirebaseStatus analytics;
    bool sent;
  };
  for (Case c : {Case{"gateway ready", false, FirebaseStatus::Initialized, true},
                 Case{"debug mode", true, FirebaseStatus::Initialized, false},
                 Case{"analytics not initialised", false, FirebaseStatus::Initialing, false}}) {
    SCOPED_TRACE(c.name);
    // Events pile up across the cases, so the count from before is kept and that many entries are
    // cut from the front, leaving what this case produced.
    const std::size_t before = services().analytics().Events().size();
    DebugMode::IsOn(c.debugMode);
    FirebaseManager::AnalyticStatus = c.analytics;
    AdsManager::SetStatus(AdType::InterReward, AdEvent::ShowNotAvailable, "Revive", "Default",
                          AdMediation::IRON, "UnitX");
    StepFrames(2);
    auto events = services().analytics().Events();
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
    if (!c.sent) {
      EXPECT_TRUE(events.empty());
      continue;
    }
    ASSERT_EQ(events.size(), 1u);
    // The same type is written in two ways. The event name takes it in plain lower case,
    // InterReward to interreward, while the type parameter puts an underscore before each inner
    // capital, giving inter_reward. By that second rule IRON becomes i_r_o_n. Placement and id are
    // just lowered: UnitX gives unitx, not unit_x.
    EXPECT_EQ(events[0]["name"], "ad_interreward_shownotavailable");
    const auto& params = events[0]["params"];
    EXPECT_EQ(params["type"], "inter_reward");
    EXPECT_EQ(params["ad_platform"], "i_r_o_n");
    EXPECT_EQ(params["internet"], "wifi");
    EXPECT_EQ(params["placement"], "revive");
    EXPECT_EQ(params["id"], "unitx");
  }
  DebugMode::IsOn(false);
}

// Init() is not called here, yet the request is still reported: the event belongs to the request
// and does not depend on an ad being ready.
TEST_F(AdsManagerTest, TheShowRequestStatusReportsAnEmptyPlacementAsDefault) {
  Heard heard;
  AdsManager::ShowVideoReward(heard.callback(), "", "");
  StepFrames(2);
  bool reported = false;
  for (const auto& event : services().analytics().Events()) {
    if (event["name"] != "ad_reward_showrequest") continue;
    reported = true;
    EXPECT_EQ(event["params"]["placement"], "default");
    EXPECT_EQ(event["params"]["item"], "default");
  }
  EXPECT_TRUE(reported);
}

TEST_F(AdsManagerTest, EventNamesAreCutTo32Characters) {
  // The name has 44 characters. Cutting it to 32 drops the last twelve, "_name_indeed", and leaves
  // "ad_interreward_a_very_long_route".
  AdsManager::LogEvent(AdType::Inter, "ad_interreward_a_very_long_route_name_indeed");
  StepFrames(1);
  const auto events = services().analytics().Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], std::string("ad_interreward_a_very_long_route_name_indeed").substr(0, 32));
}

TEST_F(AdsManagerTest, AnAdNeverUnpausesAGameThePlayerPaused) {
  Init();
  engine::Time::SetTimeScale(0);
  // The ad's length is measured in unscaled time, so it can finish although the time scale is
  // already 0 and scaled time stands still.
  ironSdk().unit("rewardedVideo").show.Repeat(Outcome::Success(sdk::Latency::UnscaledSeconds(1)));
  Heard heard;
  AdsManager::ShowVideoReward(heard.callback(), "Revive", "default");
  Settle(120);
  EXPECT_TRUE(heard.Has(AdEvent::ShowSuccess));
  // Going back to a fixed scale of 1 on close would fail here; the scale found before the ad has
  // to return, even when it is 0.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Time::SetTimeScale(1);
}

TEST_F(AdsManagerTest, TheGameRunsAgainAtItsOwnScaleAfterAnAd) {
  Init();
  // Half speed tells a restored scale apart from a reset to the normal 1.
  engine::Time::SetTimeScale(0.5f);
  ironSdk().unit("interstitial").show.Repeat(Outcome::Success(sdk::Latency::UnscaledSeconds(1)));
  Heard heard;
  AdsManager::ShowInterstitial(heard.callback(), "CompleteLevel", "default", true);
  // The ad lasts one second. The first settle stops while it is still up, and the second runs well
  // past its close.
  Settle(30);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // frozen while the ad covers it
  Settle(90);
  EXPECT_TRUE(heard.Has(AdEvent::ShowSuccess));
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  engine::Time::SetTimeScale(1);
}

TEST_F(AdsManagerTest, TheGameStaysFrozenUntilTheLastOfTwoFullScreenAdsCloses) {
  // A forced interstitial opens over a rewarded video and closes first.
  engine::AudioMixer mixer(engine());  // holds the audio pause
  Init();
  engine::Time::SetTimeScale(0.5f);
  // The rewarded video lasts four seconds and the interstitial one, so the ad that opened second
  // closes first and leaves the other on screen.
  ironSdk().unit("rewardedVideo").show.Repeat(Outcome::Success(sdk::Latency::UnscaledSeconds(4)));
  ironSdk().unit("interstitial").show.Repeat(Outcome::Success(sdk::Latency::UnscaledSeconds(1)));
  Heard reward, inter;
  AdsManager::ShowVideoReward(reward.callback(), "Revive", "default");
  Settle(60);
  AdsManager::ShowInterstitial(inter.callback(), "GameOver", "default", true);
  // Success and close are separate moments, so the wait needs both: the reward heard and the
  // interstitial no longer showing.
  ASSERT_TRUE(SettleUntil([&] { return inter.Has(AdEvent::ShowSuccess) && !iron().inter.showing; }));
  Settle(2);
  // Without this check the freeze below would prove little, since the rewarded video might have
  // ended too. A pause lifted by the first close would let the game and its sound run underneath
  // it.
  EXPECT_TRUE(iron().reward.showing);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(engine::AudioListener::pause());
  ASSERT_TRUE(SettleUntil([&] { return !iron().reward.showing; }));
  Settle(2);
  EXPECT_TRUE(reward.Has(AdEvent::ShowSuccess));
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_FALSE(engine::AudioListener::pause());
  engine::Time::SetTimeScale(1);
}

// Counting and thanking are separate choices. InterOpen counts as an interstitial success but
// shows no thanks, while MrecOpen, Native and InGame do neither. No type here adds to both
// counters, so the total grows by the sum of the two columns.
TEST_F(AdsManagerTest, OnlyTheListedTypesCountASuccessAndThankOnClose) {
  struct Case {
    AdType type;
    int interSuccesses;
    int rewardSuccesses;
    bool thanks;
  } cases[] = {
      {AdType::Inter, 1, 0, true},     {AdType::AppOpen, 1, 0, true}, {AdType::InterOpen, 1, 0, false},
      {AdType::MrecInter, 1, 0, true}, {AdType::Reward, 0, 1, true},  {AdType::InterReward, 0, 1, true},
      {AdType::MrecOpen, 0, 0, false}, {AdType::Native, 0, 0, false}, {AdType::InGame, 0, 0, false},
  };
  int thanks = 0;
  // The listener captures the counter by reference. It is declared after the counter and is
  // therefore destroyed before it. Other notices are ignored by comparing the text.
  engine::ScopedConnection notices = AdNotice::OnNotice.Add([&](const std::string& text, float) {
    if (text == "Thanks for watching video...!") ++thanks;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.type));
    // The totals keep growing from case to case, so each case compares differences with the values
    // taken here.
    const int inter = AdsManager::TotalInterSuccess, reward = AdsManager::TotalRewardSuccess;
    const int total = AdsManager::TotalSuccess;
    thanks = 0;
    AdsManager::SetStatus(c.type, AdEvent::ShowSuccess, "default", "default", AdMediation::ADMOB, "");
    AdsManager::SetStatus(c.type, AdEvent::Close, "default", "default", AdMediation::ADMOB, "");
    StepFrames(1);
    EXPECT_EQ(AdsManager::TotalInterSuccess - inter, c.interSuccesses);
    EXPECT_EQ(AdsManager::TotalRewardSuccess - reward, c.rewardSuccesses);
    EXPECT_EQ(AdsManager::TotalSuccess - total, c.interSuccesses + c.rewardSuccesses);
    EXPECT_EQ(thanks, c.thanks ? 1 : 0);
  }
}

}  // namespace
}  // namespace Base::Ads
