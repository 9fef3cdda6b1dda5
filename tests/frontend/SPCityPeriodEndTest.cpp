// The end of a Special City period through the screen registry, with the real layouts: the wait screen
// counting down to the interstitial, the double and triple coin offers, their 15 s timer and the next
// period they start, also with a remote period length.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "frontend/UIExtraBonusController.h"
#include "frontend/UIInstance.h"
#include "frontend/UIWaitCompleteSPCityController.h"
#include "tests/gameplay/spcity/SPCityFixture.h"

namespace Base::Brimwood {
namespace {

using engine::ui::UiBind;
using Multiple = UIExtraBonusController::MultipleType;

class SPCityPeriodEndTest : public SPCityFixture {
 protected:
  /// The registry with the wait screen and both coin offers, built at the game's start (state None),
  /// then the city opened with the offers as its screen's to pick from.
  void SetUp() override {
    engine::GameObject& events = engine::CreateGameObject("EventSystem");
    events.AddComponent<engine::ui::EventSystem>();
    engine::DontDestroyOnLoad(events);
    engine::World::Build build(engine::World::Current());
    engine::GameObject& root = engine::ui::CreateUiObject("Registry");
    root.AddComponent<engine::ui::Canvas>().sortingOrder = 50;
    engine::DontDestroyOnLoad(root);
    registry = root.AddComponent<UIInstance>();
    wait = &Popup<UIWaitCompleteSPCityController>("WaitCompleteSPCity", root);
    wait->txtTimeShowAds = UiBind::Find<engine::ui::Text>(wait->gameObject(), "Panel/Countdown");
    registry->UIWaitSPCity = wait->_uiAnim;
    double_ = &Offer(Multiple::X2, root);
    triple = &Offer(Multiple::X3, root);
  }
  /// Opens the city; only `offered` is on the city screen's list of offers.
  void OpenCityOffering(UIExtraBonusController* offered) {
    OpenCity();
    screen->uiRemoveAds = nullptr;
    screen->uiX2Coins = offered == double_ ? offered->_uiAnim : engine::Ref<UIAnim>();
    screen->uiX3Coins = offered == triple ? offered->_uiAnim : engine::Ref<UIAnim>();
  }
  /// Runs the period out with no interstitial due: the offer opens.
  void EndThePeriod() {
    session->End();
    InterstitialDue(false);
    ASSERT_TRUE(RunThePeriodOut(1.1));
    ASSERT_EQ(GameStateManager::CurrentState(), GameState::Complete);
    StepSeconds(0.5);  // the offer fades in
  }
  static bool Open(const UIRewardsBase& offer) { return offer._uiAnim->status() == UIAnimStatus::IsShow; }

  engine::Ref<UIInstance> registry;
  UIWaitCompleteSPCityController* wait = nullptr;
  UIExtraBonusController* double_ = nullptr;
  UIExtraBonusController* triple = nullptr;

 private:
  /// The layout `name` under `parent` with its controller and a fading panel animation.
  template <class Controller>
  Controller& Popup(std::string_view name, engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::UiLayout::Load(name, &parent.transform());
    EXPECT_NE(root, nullptr);
    auto& anim = root->AddComponent<UIAnim>();
    anim.navigation = NavigationType::Popup;
    anim.animationIn = AnimType::FadeIn;
    anim.animationOut = AnimType::FadeOut;
    auto& controller = root->AddComponent<Controller>();
    controller._uiAnim = anim;
    return controller;
  }
  UIExtraBonusController& Offer(Multiple multiple, engine::GameObject& parent) {
    auto& offer = Popup<UIExtraBonusController>("ExtraBonus", parent);
    const engine::GameObject& root = offer.gameObject();
    offer._multipleType = multiple;
    offer.btnYes = UiBind::Find<engine::ui::Button>(root, "Panel/BtnYes");
    offer.btnNo = UiBind::Find<engine::ui::Button>(root, "Panel/BtnNo");
    offer.txtReward = UiBind::Find<engine::ui::Text>(root, "Panel/Reward");
    return offer;
  }
};

TEST_F(SPCityPeriodEndTest, TheWaitScreenCountsThreeTwoOneThenAsksForTheInterstitialOnceAndCompletes) {
  Init();
  OpenCityOffering(double_);
  session->End();
  InterstitialDue(true);
  ASSERT_TRUE(RunThePeriodOut(1.1));
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
  const std::size_t sent = services().analytics().Events().size();
  for (const char* shown : {"Ads shows in 3s...", "Ads shows in 2s...", "Ads shows in 1s..."}) {
    StepSeconds(0.5);
    EXPECT_EQ(wait->txtTimeShowAds->text(), shown);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
    StepSeconds(0.5);
  }
  StepSeconds(0.1);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Complete);
  Settle(30);
  int requests = 0;
  const auto events = services().analytics().Events();
  for (std::size_t i = sent; i < events.size(); ++i)
    if (events[i]["name"] == "ad_inter_showrequest" && events[i]["params"]["placement"] == "endsessionspcity")
      ++requests;
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(wait->_uiAnim->status(), UIAnimStatus::IsHide);  // it hid itself on Complete
}

TEST_F(SPCityPeriodEndTest, WithNoInterstitialDueThePeriodGoesStraightToTheOffer) {
  OpenCityOffering(double_);
  EndThePeriod();
  EXPECT_EQ(wait->_uiAnim->status(), UIAnimStatus::IsHide);
  EXPECT_TRUE(Open(*double_));
  EXPECT_EQ(double_->txtReward->text(), "2000 x2");
  EXPECT_FALSE(session->IsCountDown());
}

TEST_F(SPCityPeriodEndTest, AnOfferLeftAloneForFifteenSecondsPaysTheBaseRewardAndStartsTheNextPeriod) {
  OpenCityOffering(double_);
  EndThePeriod();
  const int before = progress().GetUserCoin();
  StepSeconds(14.4);
  EXPECT_TRUE(Open(*double_));
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Complete);
  StepSeconds(0.2);
  EXPECT_EQ(progress().GetUserCoin(), before + Constant::REWARD_CITY);
  EXPECT_EQ(FlyingIcons(), UIExtraBonusController::kBaseIcons);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  EXPECT_TRUE(session->IsCountDown());
  EXPECT_NEAR(session->counterTime, Constant::SPCITY_PLAY_SESSION_TIME, 0.2f);  // a fresh period
  StepSeconds(0.5);
  EXPECT_EQ(double_->_uiAnim->status(), UIAnimStatus::IsHide);
}

TEST_F(SPCityPeriodEndTest, AWatchedVideoOnTheTripleOfferPaysThreeTimesTheRewardAndNoBaseReward) {
  Init();
  OpenCityOffering(triple);
  EndThePeriod();
  EXPECT_EQ(triple->txtReward->text(), "2000 x3");
  const int before = progress().GetUserCoin();
  ASSERT_TRUE(engine::ui::Click(*triple->btnYes));
  Settle(60);
  EXPECT_EQ(progress().GetUserCoin(), before + 3 * Constant::REWARD_CITY);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  StepSeconds(20);  // the closed offer's timer never pays the base reward on top
  EXPECT_EQ(progress().GetUserCoin(), before + 3 * Constant::REWARD_CITY);
}

TEST_F(SPCityPeriodEndTest, AVideoThatDoesNotFinishLeavesTheOfferOpenWithItsTimerRunning) {
  Init();
  for (sdk::ads::AdUnitScript* unit : {&ironSdk().unit("rewardedVideo"), &admobSdk().unit("reward-a")})
    unit->show.Repeat(sdk::Outcome::Canceled());
  OpenCityOffering(double_);
  EndThePeriod();
  const int before = progress().GetUserCoin();
  ASSERT_TRUE(engine::ui::Click(*double_->btnYes));
  Settle(60);
  EXPECT_EQ(progress().GetUserCoin(), before);
  EXPECT_TRUE(Open(*double_));
  EXPECT_LT(double_->timeRemain, Constant::SPCITY_UI_REWARD_TIME_REMAIN - 0.5f);
  StepSeconds(15);
  EXPECT_EQ(progress().GetUserCoin(), before + Constant::REWARD_CITY);  // it declined itself
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
}

TEST_F(SPCityPeriodEndTest, AVideoRewardArrivingAfterTheOfferDeclinedItselfPaysNothingMore) {
  Init();
  for (sdk::ads::AdUnitScript* unit : {&ironSdk().unit("rewardedVideo"), &admobSdk().unit("reward-a")}) {
    unit->rewardAfterClose = true;
    unit->rewardDelay = sdk::Latency::UnscaledSeconds(25);
  }
  OpenCityOffering(double_);
  EndThePeriod();
  const int before = progress().GetUserCoin();
  ASSERT_TRUE(engine::ui::Click(*double_->btnYes));
  Settle(60 * 40);  // the video closes, the offer declines itself after 15 s, then the reward comes
  EXPECT_EQ(progress().GetUserCoin(), before + Constant::REWARD_CITY);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
}

TEST_F(SPCityPeriodEndTest, NoPressedTwiceWhileTheOfferHidesPaysOnce) {
  OpenCityOffering(double_);
  EndThePeriod();
  const int before = progress().GetUserCoin();
  ASSERT_TRUE(engine::ui::Click(*double_->btnNo));
  engine::ui::Click(*double_->btnNo);
  double_->NoAction();
  StepSeconds(1);
  EXPECT_EQ(progress().GetUserCoin(), before + Constant::REWARD_CITY);
}

TEST_F(SPCityPeriodEndTest, ARemoteSessionTimeOfNinetyAlsoTimesThePeriodsStartedByAnOffer) {
  Constant::SPCITY_PLAY_SESSION_TIME = 90;  // as the remote "timeSessionSPCity" writes it
  OpenCityOffering(double_);
  EXPECT_NEAR(session->counterTime, 90, 0.1f);
  EndThePeriod();
  ASSERT_TRUE(engine::ui::Click(*double_->btnNo));
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::Play);
  StepSeconds(89.8);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  InterstitialDue(false);
  ASSERT_TRUE(RunThePeriodOut(0.5));
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Complete);
  StepSeconds(0.5);
  EXPECT_TRUE(Open(*double_));  // and on to the next offer
}

}  // namespace
}  // namespace Base::Brimwood
