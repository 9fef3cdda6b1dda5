// The car jump screen on its layout (assets/ui/GamePlayJump.json, bound by the paths scene assembly
// uses): the countdown and reward panels, their texts, and the result image that grows in.
#include "gameplay/jump/UIJumpGamePlayManager.h"

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

using engine::ui::UiBind;

// Drives the jump screen directly, without a session, and reads back which panels and images are
// active, what their labels say and how far a result image has grown. The constructor loads the
// layout under a canvas and binds each field by its path, so a renamed element in the layout shows
// up here. A label counts as shown when its parent panel is active, an image when its own object
// is. Every test starts from the state the layout gives.
class UIJumpGamePlayManagerTest : public testing_support::EngineFixture {
 protected:
  UIJumpGamePlayManagerTest() {
    engine::World::Build build(engine::World::Current());
    engine::GameObject& canvas = engine::ui::CreateUiObject("GamePlay");
    canvas.AddComponent<engine::ui::Canvas>();
    screen = &canvas.AddComponent<UIJumpGamePlayManager>();
    engine::GameObject* jump = engine::ui::UiLayout::Load("GamePlayJump", &canvas.transform());
    // EXPECT is used because gtest's ASSERT returns from the function, which a constructor does
    // not allow.
    EXPECT_NE(jump, nullptr);
    const engine::GameObject& ui = *jump;
    screen->counterTimerTxt = UiBind::Find<engine::ui::Text>(ui, "Countdown/Text");
    screen->distanceTxt = UiBind::Find<engine::ui::Text>(ui, "Distance/Text");
    screen->timeOnAirTxt = UiBind::Find<engine::ui::Text>(ui, "AirTime/Text");
    screen->notBadImg = UiBind::Find<engine::ui::Image>(ui, "Results/NotBad");
    screen->greatImg = UiBind::Find<engine::ui::Image>(ui, "Results/Great");
    screen->excellentImg = UiBind::Find<engine::ui::Image>(ui, "Results/Excellent");
    screen->failImg = UiBind::Find<engine::ui::Image>(ui, "Results/Fail");
  }
  static bool Shown(const engine::Ref<engine::ui::Text>& label) {
    // The panel around the text is what gets switched, so the label's own active flag would say
    // nothing.
    return label->transform().parent()->gameObject().activeSelf();
  }
  static bool Shown(const engine::Ref<engine::ui::Image>& image) { return image->gameObject().activeSelf(); }

  UIJumpGamePlayManager* screen = nullptr;
};

TEST_F(UIJumpGamePlayManagerTest, TheCountdownAndTheRewardPanelsShowAndHideWithTheirTexts) {
  EXPECT_FALSE(Shown(screen->counterTimerTxt));
  EXPECT_FALSE(Shown(screen->distanceTxt));
  screen->ActiveCounterTimer(true);
  screen->UpdateCounterTimer(65.25f);
  EXPECT_TRUE(Shown(screen->counterTimerTxt));
  // 65.25 s splits into 1 minute, 5 seconds and 250 milliseconds.
  EXPECT_EQ(screen->counterTimerTxt->text(), "01:05:250");
  screen->ActiveCounterTimer(false);
  screen->ActiveReward(true);
  screen->UpdateReward(212.345f, 3.5f);
  EXPECT_FALSE(Shown(screen->counterTimerTxt));
  EXPECT_TRUE(Shown(screen->distanceTxt));
  EXPECT_TRUE(Shown(screen->timeOnAirTxt));
  // Two decimals, rounded and padded: 212.345 becomes 212.35 and 3.5 becomes 3.50.
  EXPECT_EQ(screen->distanceTxt->text(), "x212.35m");
  EXPECT_EQ(screen->timeOnAirTxt->text(), "3.50s");
}

TEST_F(UIJumpGamePlayManagerTest, EachResultShowsItsOwnImageGrowingInHalfASecondEvenWhilePaused) {
  struct Case {
    FinishType type;
    // A pointer to member lets the table name a field of the screen; it is resolved against the
    // actual screen further down.
    engine::Ref<engine::ui::Image> UIJumpGamePlayManager::*image;
  };
  for (const Case& c : {Case{FinishType::Fail, &UIJumpGamePlayManager::failImg},
                        Case{FinishType::NotBad, &UIJumpGamePlayManager::notBadImg},
                        Case{FinishType::Great, &UIJumpGamePlayManager::greatImg},
                        Case{FinishType::Excellent, &UIJumpGamePlayManager::excellentImg}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Clears the image the previous case left showing, so that exactly one can be active after the
    // call.
    for (auto* image : {&screen->failImg, &screen->notBadImg, &screen->greatImg, &screen->excellentImg})
      (*image)->gameObject().SetActive(false);
    // Stops scaled time, so the image can only grow if its animation runs on unscaled time.
    engine::Time::SetTimeScale(0);
    screen->ShowCompleteImg(c.type);
    const engine::Ref<engine::ui::Image>& shown = screen->*c.image;
    // Compares addresses, which works because shown refers to the screen's own field and is not a
    // copy.
    for (auto* image : {&screen->failImg, &screen->notBadImg, &screen->greatImg, &screen->excellentImg})
      EXPECT_EQ(Shown(*image), image == &shown);
    EXPECT_EQ(shown->transform().localScale(), engine::Vector3::zero());
    StepSeconds(0.25);
    // Halfway through, only a range is checked, which leaves the easing curve free to change.
    EXPECT_GT(shown->transform().localScale().x, 0.2f);
    EXPECT_LT(shown->transform().localScale().x, 1);
    // Brings the total to 0.55 s, just past the half second, when the scale must be exactly one.
    StepSeconds(0.3);
    EXPECT_EQ(shown->transform().localScale(), engine::Vector3::one());
    // The time scale is global, so it is set back before the next case.
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(UIJumpGamePlayManagerTest, NoResultShowsNothing) {
  // None has no image of its own, so all four must stay hidden.
  screen->ShowCompleteImg(FinishType::None);
  for (auto* image : {&screen->failImg, &screen->notBadImg, &screen->greatImg, &screen->excellentImg})
    EXPECT_FALSE(Shown(*image));
}

}  // namespace
}  // namespace Base::Brimwood
