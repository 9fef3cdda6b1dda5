// The stand-alone AdMob interstitial of the start-up: a load that finds its ad loaded shows it, a load is
// bounded in real time, a missing unit is answered at once, and the game is paused only while it shows.
#include "ads/AdmobInterstitial.h"

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using sdk::Latency;
using sdk::Outcome;
using Events = std::vector<std::pair<AdEvent, AdType>>;

// Keeps one interstitial on an object of its own, marked InterOpen, the type carried by every
// event the tests expect.
class AdmobInterstitialTest : public AdsFixture {
 protected:
  AdmobInterstitialTest() {
    interstitial_ = &engine::CreateGameObject("Splash").AddComponent<AdmobInterstitial>();
    interstitial_->adType = AdType::InterOpen;
  }
  AdmobInterstitial& interstitial() { return *interstitial_; }

  // Returns at the first event, or with an empty list once SettleUntil reaches its limit of 600,
  // so a load that never answers fails the caller's comparison instead of hanging the test.
  Events Load(const std::string& unit, float timeOut = 5) {
    Heard heard;
    interstitial().StartCoroutine(
        interstitial().LoadAd(heard.callback(), unit, "ftue_open", "ftue_open_high", timeOut));
    SettleUntil([&] { return !heard.events.empty(); }, 60 * 10);
    return heard.events;
  }

 private:
  AdmobInterstitial* interstitial_ = nullptr;
};

TEST_F(AdmobInterstitialTest, ALoadFindingItsAdLoadedShowsItAfterAQuarterOfASecond) {
  EXPECT_EQ(Load("open-inter"), (Events{{AdEvent::LoadAvaiable, AdType::InterOpen}}));
  ASSERT_TRUE(interstitial().isCanShowAd());
  admobSdk().unit("open-inter").show.Repeat(Outcome::Success(Latency::UnscaledSeconds(2)));
  // A scale of 0.5 differs from both the pause (0) and normal speed (1), so reading 0.5 after the
  // close proves that the earlier scale came back and not a fixed 1.
  engine::Time::SetTimeScale(0.5f);
  Heard heard;
  interstitial().StartCoroutine(interstitial().LoadAd(heard.callback(), "", "", "", 5));
  // Stops just short of the 0.25 s wait, when nothing may be on screen yet.
  StepSeconds(0.2);
  EXPECT_FALSE(admobSdk().showing());
  ASSERT_TRUE(SettleUntil([&] { return admobSdk().showing().has_value(); }, 30));
  Settle(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(heard.events, (Events{{AdEvent::ShowSuccess, AdType::InterOpen}}));
  ASSERT_TRUE(SettleUntil([&] { return interstitial().status() == AdEvent::Close; }, 60 * 3));
  Settle(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_EQ(AdsManager::TotalInterSuccess, 1);
  engine::Time::SetTimeScale(1);
}

TEST_F(AdmobInterstitialTest, ALoadNeverAnsweredEndsAtItsTimeOutEvenWithTheGamePaused) {
  // At scale 0 the scaled clock stands still, so only a bound counted in unscaled time can end
  // this load. The check below accepts 2.9 to 3.1 s.
  admobSdk().unit("open-inter").load.Repeat(Outcome::Success(Latency::Never()));
  engine::Time::SetTimeScale(0);
  const double started = engine::Time::unscaledTime();
  EXPECT_EQ(Load("open-inter", 3), (Events{{AdEvent::LoadTimeOut, AdType::InterOpen}}));
  EXPECT_NEAR(engine::Time::unscaledTime() - started, 3, 0.1);
  engine::Time::SetTimeScale(1);
}

TEST_F(AdmobInterstitialTest, ALateLoadKeepsItsAdWithoutCallingAgain) {
  admobSdk().unit("open-inter").load.Queue(Outcome::Success(Latency::UnscaledSeconds(4)));
  Heard heard;
  // Keeps its own Heard because Load() stops listening at the first event. The time-out comes at 1
  // s and the ad at 4 s, and after 5 s the list must still hold the time-out alone.
  interstitial().StartCoroutine(interstitial().LoadAd(heard.callback(), "open-inter", "", "", 1));
  StepSeconds(5);
  Settle(2);
  EXPECT_EQ(heard.events, (Events{{AdEvent::LoadTimeOut, AdType::InterOpen}}));
  EXPECT_TRUE(interstitial().isCanShowAd());
}

TEST_F(AdmobInterstitialTest, NoUnitIsAnsweredAtOnceAndShowingNothingIsNotAvailable) {
  EXPECT_EQ(Load(""), (Events{{AdEvent::LoadNotAvaiable, AdType::InterOpen}}));
  EXPECT_TRUE(services().recorder().Calls("admob.LoadRequest").empty());
  Heard heard;
  interstitial().StartCoroutine(interstitial().ShowAd(heard.callback(), "ftue_open", "ftue_try_show", 0));
  // No frame is stepped after StartCoroutine, so ShowAd has to answer before its first wait.
  EXPECT_EQ(heard.events, (Events{{AdEvent::ShowNotAvailable, AdType::InterOpen}}));
}

}  // namespace
}  // namespace Base::Ads
