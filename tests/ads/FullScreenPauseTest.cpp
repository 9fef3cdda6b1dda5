// Every full-screen format freezes the game (time and audio) while it covers it and gives the game back
// exactly as it was once it has gone.
#include <gtest/gtest.h>

#include <functional>

#include "ads/AdmobInterstitial.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using sdk::Latency;
using sdk::Outcome;

class FullScreenPauseTest : public AdsFixture {};

TEST_F(FullScreenPauseTest, EveryFullScreenFormatPausesTheGameAndGivesItBackExactly) {
  engine::AudioMixer mixer(engine());  // holds the audio pause
  Init();
  admob().InterInit();
  admob().RewardInit();
  admob().RewardInterInit();
  admob().InitMrecInter();
  // The start-up interstitial is a component of its own, not one of the formats started through
  // admob() above, so it has to be loaded separately before the table can show it.
  auto& splash = engine::CreateGameObject("Splash").AddComponent<AdmobInterstitial>();
  splash.adType = AdType::InterOpen;
  Settle(10);
  splash.StartCoroutine(splash.LoadAd({}, "open-inter", "ftue_open", "ftue_open_high", 5));
  Settle(10);
  // The shows last two unscaled seconds. The game's time scale is 0 while an ad covers it, so a
  // duration in scaled time would never run out.
  for (const char* unit : {"interstitial", "rewardedVideo"})
    ironSdk().unit(unit).show.Repeat(Outcome::Success(Latency::UnscaledSeconds(2)));
  for (const char* unit : {"inter-a", "reward-a", "rinter-a", "open-a", "open-inter"})
    admobSdk().unit(unit).show.Repeat(Outcome::Success(Latency::UnscaledSeconds(2)));
  auto fullScreen = [this] { return ironSdk().showing().has_value() || admobSdk().showing().has_value(); };
  // The medium rectangle is presented as a banner and not as a full-screen show, so its case needs
  // its own test for being on screen.
  auto rectangle = [this] { return !admobSdk().banners().empty(); };
  struct Case {
    const char* name;
    std::function<void()> show;
    std::function<bool()> onScreen;
  };
  const Case cases[] = {
      {"ironSource interstitial", [] { AdsManager::ShowInterstitial({}, "GameOver", "default", true); },
       fullScreen},
      {"ironSource rewarded video", [] { AdsManager::ShowVideoReward({}, "Revive", "default"); }, fullScreen},
      {"AdMob interstitial", [this] { admob().ShowInterstitial({}, "GameOver", "default"); }, fullScreen},
      {"AdMob rewarded video", [this] { admob().ShowVideoRewarded({}, "Revive", "default"); }, fullScreen},
      {"AdMob rewarded interstitial", [this] { admob().ShowRewardedInterstitial({}, "Revive", "default"); },
       fullScreen},
      {"medium-rectangle interstitial",
       [this] { admob().ShowMrecInterstitial({}, "GameOver", "default", 2); }, rectangle},
      {"app-open", [this] { admob().StartCoroutine(admob().IEShowAppOpen({}, "app_open", "default")); },
       fullScreen},
      {"start-up interstitial",
       [&splash] { splash.StartCoroutine(splash.ShowAd({}, "ftue_open", "ftue_try_show", 0)); }, fullScreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Half speed rather than 1, so that code which simply sets the scale to 1 at the end fails:
    // the value from before the ad has to come back.
    engine::Time::SetTimeScale(0.5f);
    c.show();
    ASSERT_TRUE(SettleUntil(c.onScreen, 120));
    // Thirty steps are half a second at 60 frames a second, well inside the two-second show, so
    // the pause is checked in the middle of it.
    Settle(30);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::pause());
    // Five seconds at 60 frames a second, comfortably more than the two the ads stay up. The few
    // steps after it let the pause be given back before the checks.
    ASSERT_TRUE(SettleUntil([&] { return !c.onScreen(); }, 60 * 5));
    Settle(5);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(engine::AudioListener::pause());
  }
  // The time scale is global, so the half speed of the loop is undone before another test runs.
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Base::Ads
