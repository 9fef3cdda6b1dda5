// The medium-rectangle interstitial: the last stage of the interstitial chains before the network's own
// answer, its backup start, its countdown and close button, and the game paused while it covers it.
#include "ads/AdmobMrecInter.h"

#include <gtest/gtest.h>

#include "data/profile/DataManager.h"
#include "engine/app/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using sdk::Outcome;
using Events = std::vector<std::pair<AdEvent, AdType>>;

class MrecInterTest : public AdsFixture {
 protected:
  AdmobMrecInter& mrecInter() { return *admob().mrecInter; }

  /// Loads the medium-rectangle interstitial and nothing else of AdMob.
  void LoadMrecInter() {
    // Loading only this format leaves the stages before it in the chain with nothing ready. A
    // failed ASSERT_TRUE returns from this helper, not from the test that called it.
    admob().InitMrecInter();
    ASSERT_TRUE(SettleUntil([&] { return admob().MrecInterIsReady(); }));
  }

  bool Sent(const std::string& name) {
    for (const auto& event : services().analytics().Events())
      if (event["name"] == name) return true;
    return false;
  }
};

TEST_F(MrecInterTest, EveryInterstitialChainServesTheMediumRectangleInterstitialWhenNothingBeforeItIsReady) {
  struct Case {
    AdMediation mediation;
    const char* event;
  };
  // The MAX and ADMOB rows expect the same event name; only the ironSource chain reports under its
  // own.
  for (Case c : {Case{AdMediation::IRON, "ad_inter_iron_admob_banner_inter"},
                 Case{AdMediation::MAX, "ad_inter_max_admob_banner_inter"},
                 Case{AdMediation::ADMOB, "ad_inter_max_admob_banner_inter"}}) {
    SCOPED_TRACE(Name(c.mediation));
    settings().adsNetWork = {c.mediation, AdMediation::ADMOB};
    LoadMrecInter();
    engine::Time::SetTimeScale(0.5f);
    // The total is static and grows over the rows, so only the difference made by this show is
    // compared.
    const int before = AdsManager::TotalInterSuccess;
    Heard heard;
    AdsManager::ShowInterstitial(heard.callback(), "GameOver", "default", true);
    ASSERT_TRUE(SettleUntil([&] { return mrecInter().status() == AdEvent::Show; }));
    Settle(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // frozen under the rectangle
    EXPECT_EQ(admobSdk().banners().size(), 1u);
    // Headless there is no button to press: it closes itself when its 10 seconds are over.
    ASSERT_TRUE(SettleUntil([&] { return !heard.events.empty(); }, 60 * 12));
    Settle(2);
    // The caller hears a single event, the success at the end; the rectangle appearing is visible
    // in status() but is not passed on.
    EXPECT_EQ(heard.events, (Events{{AdEvent::ShowSuccess, AdType::MrecInter}}));
    EXPECT_EQ(AdsManager::TotalInterSuccess, before + 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(admobSdk().banners().empty());
    EXPECT_TRUE(Sent(c.event));
    engine::Time::SetTimeScale(1);
    AdsManager::lastTimeShowAd = engine::Time::unscaledTicks();
  }
}

TEST_F(MrecInterTest, TheBannerInterSwitchStartsTheMediumRectangleInterstitialAfterTheLastStep) {
  // ironSource never gets an interstitial, so the first request below runs through the chain to
  // its last step.
  ironSdk().unit("interstitial").load.Repeat(Outcome::Failure(1, "no fill"));
  DataManager::GameConfig = std::make_shared<GameConfig>();
  DataManager::GameConfig->adUseBackupBannerInter = true;
  Heard heard;
  // The first request only triggers the backup: it is answered ShowNotAvailable without waiting
  // for the rectangle, whose load goes on in the background. The second request, made once that
  // load is ready, is the one it serves.
  AdsManager::ShowInterstitial(heard.callback(), "GameOver", "default", true);
  ASSERT_TRUE(SettleUntil([&] { return admob().MrecInterIsReady(); }));
  EXPECT_TRUE(admob().IsInitMrecInter);
  EXPECT_EQ(heard.events, (Events{{AdEvent::ShowNotAvailable, AdType::Inter}}));  // ironSource had nothing
  Heard next;
  AdsManager::ShowInterstitial(next.callback(), "GameOver", "default", true);
  ASSERT_TRUE(SettleUntil([&] { return mrecInter().status() == AdEvent::Show; }));
  // The configuration is static; clearing it keeps the backup switch from reaching other tests.
  DataManager::GameConfig = nullptr;
}

TEST_F(MrecInterTest, ItsCloseButtonShowsOnlyOnceTheCountdownIsOverAndClosingEarlierIsNoSuccess) {
  // The close button and the click on it need a canvas and an event system, so both exist before
  // the interstitial is loaded and shown.
  engine::ui::CreateUiObject("Canvas").AddComponent<engine::ui::Canvas>();
  engine::CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  struct Case {
    const char* name;
    bool watched;
    AdEvent heard;
  };
  for (Case c : {Case{"watched to the end", true, AdEvent::ShowSuccess},
                 Case{"closed early", false, AdEvent::Close}}) {
    SCOPED_TRACE(c.name);
    LoadMrecInter();
    Heard heard;
    admob().ShowMrecInterstitial(heard.callback(), "GameOver", "default", 3);
    ASSERT_TRUE(SettleUntil([&] { return mrecInter().status() == AdEvent::Show; }));
    ASSERT_TRUE(mrecInter().closeButton);
    EXPECT_FALSE(mrecInter().closeButton->gameObject().activeSelf());
    EXPECT_EQ(mrecInter().timeEnableCloseStatus->text(), "3 seconds remaining");
    if (c.watched) {
      // Just past the three seconds asked for in the show call. At that point the label changes
      // and the button becomes active, so it can be clicked like a player would.
      StepSeconds(3.1);
      EXPECT_EQ(mrecInter().timeEnableCloseStatus->text(), "Thanks for watching");
      ASSERT_TRUE(mrecInter().closeButton->gameObject().activeSelf());
      EXPECT_TRUE(engine::ui::Click(*mrecInter().closeButton));
    } else {
      StepSeconds(1);
      // One second into three the button is still hidden, so the early close calls Close()
      // directly. The caller then hears Close in place of ShowSuccess.
      mrecInter().Close();
    }
    ASSERT_TRUE(SettleUntil([&] { return !heard.events.empty(); }));
    EXPECT_EQ(heard.events, (Events{{c.heard, AdType::MrecInter}}));
    // Both ways of closing have to hide the content, since the next row loads and shows the same
    // component again.
    EXPECT_FALSE(mrecInter().content->gameObject().activeSelf());
    Settle(1);  // the pause is given back through the dispatcher
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(MrecInterTest, NothingToLoadIsAnsweredShowNotAvailableWithTheGameRunning) {
  // Without units there is nothing to load, and the show has to answer by itself. No rectangle
  // appears, so the time scale must still be 1 afterwards.
  settings().ADMOB_Android.mrecInterIds = {};
  Heard heard;
  admob().ShowMrecInterstitial(heard.callback(), "GameOver", "default", 10);
  ASSERT_TRUE(SettleUntil([&] { return !heard.events.empty(); }));
  EXPECT_EQ(heard.events, (Events{{AdEvent::ShowNotAvailable, AdType::MrecInter}}));
  EXPECT_FALSE(mrecInter().showing());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Base::Ads
