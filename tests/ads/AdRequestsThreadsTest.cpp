// Randomised ad requests over both networks, with fills, failures, latencies, expiries, early closes,
// late rewards and callbacks on worker threads: every request hears something, at most one ShowSuccess,
// and nothing after its final outcome; every rewarded play the networks completed pays exactly one
// reward, and the ads manager counts exactly those. STUNTLINE_AD_REQUESTS sets the count (100000 by default;
// more for a longer soak). The shipped reload limit is kept: a request that finds its format unready starts
// a load anyway, and a raised limit piles up reload timers that the routine scheduler checks every frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string_view>

#include "data/profile/DataManager.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using sdk::Delivery;
using sdk::Latency;
using sdk::Outcome;

class AdRequestsTest : public AdsFixture {};

// The reports are not under test here; writing each to the event files would dominate the run.
class QuietReporter final : public AdEventReporter {
 public:
  void LogEvent(std::string_view, const Values&) override {}
  void LogRawEvent(std::string_view, const std::vector<sdk::analytics::Parameter>&) override {}
  bool AnalyticsReady() const override { return false; }
  void SendAttributionEvent(std::string_view, const Values&) override {}
  void LogAdRevenue(std::string_view, sdk::attribution::MediationNetwork, double, std::string_view,
                    const Values&) override {}
};

struct RequestLog {
  bool rewarded = false;
  int heard = 0;
  int successes = 0;
  int rewards = 0;
  bool final = false;
  bool heardAfterFinal = false;
};

bool IsFinal(AdEvent e) {
  return e == AdEvent::ShowSuccess || e == AdEvent::ShowFailed || e == AdEvent::ShowNotAvailable ||
         e == AdEvent::LoadNotAvaiable || e == AdEvent::ShowNotTime || e == AdEvent::Exception ||
         e == AdEvent::Close;
}

Outcome RandomLoad(std::mt19937& rng) {
  const int frames = static_cast<int>(rng() % 4);
  return rng() % 4 == 0 ? Outcome::Failure(1, "no fill", Latency::Frames(frames))
                        : Outcome::Success(Latency::Frames(frames));
}

Outcome RandomShow(std::mt19937& rng) {
  const Latency plays = Latency::Frames(static_cast<int>(1 + rng() % 3));
  switch (rng() % 8) {
    case 0:
      return Outcome::Failure(sdk::ads::kShowFailed, "broken", plays);
    case 1:
      return Outcome::Failure(sdk::ads::kClosedEarly, "", plays);
    case 2:
      return Outcome::Failure(sdk::ads::kExpired, "", plays);
    default:
      return Outcome::Success(plays);
  }
}

TEST_F(AdRequestsTest, EveryRequestEndsOnceWithAtMostOneSuccess) {
  const char* env = std::getenv("STUNTLINE_AD_REQUESTS");
  const int total = env ? std::atoi(env) : 100000;
  AdsManager::reporter = std::make_shared<QuietReporter>();
  DataManager::GameConfig = std::make_shared<GameConfig>();
  DataManager::GameConfig->adUseBackup = true;
  DataManager::GameConfig->adUseBackupRewardInter = true;
  std::mt19937 rng(7);
  sdk::ads::AdNetwork* networks[] = {&ironSdk(), &admobSdk()};
  const char* units[2][3] = {{"rewardedVideo", "interstitial", nullptr}, {"reward-a", "inter-a", "rinter-a"}};
  auto rescript = [&] {
    for (int n = 0; n < 2; ++n)
      for (const char* unit : units[n]) {
        if (!unit) continue;
        auto& u = networks[n]->unit(unit);
        const Delivery delivery = rng() % 5 == 0 ? Delivery::WorkerThread : Delivery::MainNextFrame;
        u.load.SetDelivery(delivery).Repeat(RandomLoad(rng));
        u.show.SetDelivery(delivery).Repeat(RandomShow(rng));
        // A rewarded interstitial closed before its reward hears Close and is owed nothing.
        u.rewardAfterClose = std::string_view(unit) != "rinter-a" && rng() % 3 == 0;
        u.rewardDelay = Latency::Frames(static_cast<int>(rng() % 40));
      }
  };
  rescript();
  Init();
  admob().InterInit();
  admob().RewardInit();
  admob().RewardInterInit();

  std::vector<RequestLog> logs(static_cast<std::size_t>(total));
  for (int i = 0; i < total; ++i) {
    if (i % 64 == 0) rescript();
    RequestLog& log = logs[static_cast<std::size_t>(i)];
    log.rewarded = rng() % 2 == 0;
    AdsManager::TestForceBackup = rng() % 4 == 0;
    AdCallback callback = [&log](AdEvent e, AdType type) {
      if (log.final) log.heardAfterFinal = true;
      ++log.heard;
      if (e == AdEvent::ShowSuccess) ++log.successes;
      if (e == AdEvent::ShowSuccess && type == AdType::Reward) ++log.rewards;
      if (IsFinal(e)) log.final = true;
    };
    if (log.rewarded)
      AdsManager::ShowVideoReward(callback, "Revive", "default");
    else
      AdsManager::ShowInterstitial(callback, "CompleteLevel", "default", rng() % 2 == 0);
    if (i % 4 == 3) Settle(1);
  }
  Settle(600);

  int rewards = 0;
  for (const RequestLog& log : logs) {
    ASSERT_GE(log.heard, 1);
    ASSERT_FALSE(log.heardAfterFinal);
    ASSERT_LE(log.successes, 1);
    rewards += log.rewards;
  }
  // Interstitial requests may be served by a rewarded interstitial, whose reward they hear too.
  const int played = ironSdk().completions("rewardedVideo") + admobSdk().completions("Reward") +
                     admobSdk().completions("InterReward");
  EXPECT_GT(played, 0);
  EXPECT_EQ(rewards, played);
  EXPECT_EQ(AdsManager::TotalRewardSuccess, played);
  DataManager::GameConfig = nullptr;
}

}  // namespace
}  // namespace Base::Ads
