// The ads' notice overlay as the start-up builds it: the ads manager's notices reach it, an empty text
// changes nothing, and its countdown runs on game time, so a loading notice outlasts the ad that paused
// the game.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdNotice.h"
#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "core/MainThreadDispatcher.h"
#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "scenes/splash/SplashScene.h"
#include "tests/support/ServicesFixture.h"

namespace scenes::splash {
namespace {

using Base::Ads::AdsToast;

class AdsToastTest : public testing_support::ServicesFixture {
 protected:
  AdsToastTest() {
    engine::CreateGameObject("MainThreadDispatcher").AddComponent<Base::MainThreadDispatcher>();
    BuildAdsToast();
    Settle(1);
  }
  static AdsToast& Toast() { return *AdsToast::instance; }
  static std::string Shown() { return Toast().message->text(); }
};

TEST_F(AdsToastTest, ManagerNoticeShowsForItsSecondsThenHides) {
  Base::Ads::AdsManager::ShowNotice(Base::Ads::AdEvent::ShowNotAvailable);
  Settle(3);
  ASSERT_TRUE(Toast().shown());
  EXPECT_EQ(Shown(), "Video not ready, please try again...!");
  EXPECT_FALSE(Toast().loadingObject->activeSelf());
  StepSeconds(1.2);
  EXPECT_TRUE(Toast().shown());
  StepSeconds(0.6);
  EXPECT_FALSE(Toast().shown());
}

TEST_F(AdsToastTest, EmptyTextChangesNothingAndAVisibleOverlayStays) {
  AdsToast::ShowNotice("", 1.5f);
  Settle(3);
  EXPECT_FALSE(Toast().shown());
  AdsToast::ShowNotice("Thanks for watching video...!", 1.5f);
  Settle(3);
  AdsToast::ShowNotice("", 1.5f);
  Settle(3);
  EXPECT_TRUE(Toast().shown());
  EXPECT_EQ(Shown(), "Thanks for watching video...!");
}

TEST_F(AdsToastTest, LoadingNoticeStaysThroughThePausingAdAndHidesAfterItsGameTime) {
  Base::Ads::AdNotice::OnLoading("Time to show ADs... please wait!", 3.5f);
  Settle(3);
  ASSERT_TRUE(Toast().shown());
  EXPECT_TRUE(Toast().loadingObject->activeSelf());
  // The ad pauses the game for ten seconds: the countdown stands still.
  engine::Time::SetTimeScale(0);
  StepSeconds(10);
  EXPECT_TRUE(Toast().shown());
  engine::Time::SetTimeScale(1);
  StepSeconds(3.3);
  EXPECT_TRUE(Toast().shown());
  StepSeconds(0.5);
  EXPECT_FALSE(Toast().shown());
}

TEST_F(AdsToastTest, WithoutAToastNoticesAreDroppedWithAWarning) {
  engine::DestroyImmediate(Toast().gameObject());
  AdsToast::ShowNotice("Video not ready, please try again...!", 1.5f);
  EXPECT_TRUE(log().Contains("AdsToast NULL"));
}

}  // namespace
}  // namespace scenes::splash
