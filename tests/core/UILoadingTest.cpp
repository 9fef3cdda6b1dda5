/*
 * Drives the loading overlay through its static calls: Show fades the panel in and starts the bar,
 * SetProcess moves the bar and sets the status line, and Hide fills the bar before fading out. The
 * bar's target doubles as its duration in seconds, so a target of 0.5 takes 30 frames of 1/60 s.
 * The overlay's panel is a UIAnim with the fade settings, which adds 15 frames to a show and 11 to
 * a hide.
 */
#include "core/UILoading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "tests/core/UIAnimFixture.h"

namespace Base {
namespace {

class UILoadingTest : public UIAnimFixture {
 protected:
  UILoadingTest() {
    // The index is static and would otherwise carry the turn reached by an earlier test into this
    // one.
    UILoading::indexSprite = 0;
    overlay =
        Panel("Loading", [this](UIAnim& anim) {
          Fade(anim);
          auto& loading = anim.gameObject().AddComponent<UILoading>();
          loading.imageFill = &Box("Bar", anim.transform(), {600, 40});
          loading.imageBackground = &Box("Background", anim.transform(), {1920, 1080});
          loading.status =
              &Element("Status", anim.transform(), {800, 60}).gameObject().AddComponent<engine::ui::Text>();
        }).GetComponent<UILoading>();
  }

  std::string statusLine() const { return overlay->status->text(); }
  /// Shows and hides the overlay once, answering the background it showed.
  std::string ShowOnce() {
    UILoading::Show({}, 0.1f, "");
    StepFrames(30);
    UILoading::Hide();
    StepFrames(30);
    return overlay->imageBackground->sprite;
  }

  UILoading* overlay = nullptr;
};

TEST_F(UILoadingTest, BackgroundsAreUsedInTurnAndWrapAround) {
  overlay->sprites = {"loading/a", "loading/b"};
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) shown.push_back(ShowOnce());
  EXPECT_EQ(shown, (std::vector<std::string>{"loading/a", "loading/b", "loading/a"}));
}

TEST_F(UILoadingTest, WithoutBackgroundsTheBackgroundStaysAsItIs) {
  overlay->imageBackground->sprite = "ui/panel";
  EXPECT_EQ(ShowOnce(), "ui/panel");
}

TEST_F(UILoadingTest, EmptyStatusShowsALocalisedTipOrTheWaitLineWithoutTips) {
  ASSERT_FALSE(overlay->tipTricks.empty());  // read from the shipped tips
  std::vector<std::string> tips;
  for (const std::string& key : overlay->tipTricks) tips.push_back(engine::Localization::Get(key));
  UILoading::Show({}, 1, "");
  StepFrames(15);
  // Which tip is chosen is left open; it only has to be one of the translated ones.
  EXPECT_NE(std::find(tips.begin(), tips.end(), statusLine()), tips.end()) << statusLine();

  overlay->tipTricks.clear();
  UILoading::SetProcess({}, 1, "");
  EXPECT_EQ(statusLine(), "Loading... please wait!");
  UILoading::SetProcess({}, 1, "Saving");
  EXPECT_EQ(statusLine(), "Saving");
}

TEST_F(UILoadingTest, BarTakesAsManySecondsAsItsTargetAndThenRunsTheCallback) {
  overlay->imageFill->fillAmount = 0;
  int done = 0;
  UILoading::SetProcess([&] { ++done; }, 0.75f, "");
  // 0.75 s is 45 frames, so the callback is still waiting after 44.
  StepFrames(44);
  EXPECT_EQ(done, 0);
  StepFrames(1);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(overlay->imageFill->fillAmount, 0.75f);
}

TEST_F(UILoadingTest, ShowRunsTheCallbackOnceTheOverlayIsUpAndTheBarHasMoved) {
  int done = 0;
  UILoading::Show([&] { ++done; }, 0.5f, "");
  EXPECT_FLOAT_EQ(overlay->imageFill->fillAmount, 0);
  // 15 frames of fading and 30 of bar make 45. The check stops one short of that, and the two
  // frames that follow leave one spare.
  StepFrames(15 + 29);
  EXPECT_EQ(done, 0);
  StepFrames(2);
  EXPECT_EQ(done, 1);
  UILoading::Show([&] { ++done; }, 0.5f, "");  // already up: straight to the bar
  StepFrames(31);
  EXPECT_EQ(done, 2);
}

// The target of 3 still means 3 seconds, although the fill amount stops at 1. Halfway through, the
// bar already looks full while the callback waits for the rest.
TEST_F(UILoadingTest, BarAboveOneLooksFullLongBeforeItsTimeIsUp) {
  overlay->imageFill->fillAmount = 0;
  int done = 0;
  UILoading::SetProcess([&] { ++done; }, 3, "");
  StepSeconds(1.5);
  EXPECT_FLOAT_EQ(overlay->imageFill->fillAmount, 1);
  EXPECT_EQ(done, 0);
  StepSeconds(1.5);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(overlay->imageFill->fillAmount, 1);
}

// Such a value cannot serve as a duration. It counts as an empty bar with no waiting time, and the
// callback still runs, so a caller that waits for it is not left hanging.
TEST_F(UILoadingTest, UnusableBarValueEmptiesTheBarAtOnceAndIsLogged) {
  for (float value :
       {std::numeric_limits<float>::quiet_NaN(), -2.0f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(value);
    // Starts half full, so that the emptying can be seen.
    overlay->imageFill->fillAmount = 0.5f;
    log().Clear();
    int done = 0;
    UILoading::SetProcess([&] { ++done; }, value, "");
    StepFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(overlay->imageFill->fillAmount, 0);
    EXPECT_TRUE(log().ContainsFragment("[UILoading] bar value "));
  }
}

TEST_F(UILoadingTest, ShowWhileTheOverlayIsHidingBringsItBackBeforeTheCallback) {
  UIAnim& anim = *overlay->anim;
  UILoading::Show({}, 1, "");
  StepFrames(15 + 61);
  // The bar is full after its 60 frames, so the fade-out starts at once and is 3 of 11 frames
  // along when Show is called.
  UILoading::Hide();
  StepFrames(3);
  ASSERT_EQ(anim.status(), UIAnimStatus::IsHiding);
  int done = 0;
  UIAnimStatus statusWhenDone = UIAnimStatus::IsHide;
  UILoading::Show(
      [&] {
        ++done;
        statusWhenDone = anim.status();
      },
      0.5f, "");
  // 15 frames of fading, 30 of bar and one spare. Waiting for the 8 frames left of the hide would
  // take 53, so the show has to cut the hide short.
  StepFrames(15 + 31);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(statusWhenDone, UIAnimStatus::IsShow);
  EXPECT_EQ(anim.status(), UIAnimStatus::IsShow);
  EXPECT_TRUE(anim.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(anim.canvasGroup->alpha, 1);
}

TEST_F(UILoadingTest, HideFillsAPartialBarFirstAndHidesAFullOneAtOnce) {
  UIAnim& anim = *overlay->anim;
  UILoading::Hide();
  EXPECT_EQ(anim.status(), UIAnimStatus::IsHide);  // hidden: nothing

  UILoading::Show({}, 0.25f, "");
  StepFrames(15 + 16);
  UILoading::Hide();
  // The bar stands at 0.25 and first runs to 1 in 30 frames. Only then does the panel start to
  // hide, so at 29 it is still shown.
  StepFrames(29);
  EXPECT_EQ(anim.status(), UIAnimStatus::IsShow);
  StepFrames(1);
  EXPECT_EQ(anim.status(), UIAnimStatus::IsHiding);
  EXPECT_FLOAT_EQ(overlay->imageFill->fillAmount, 1);
  // Lets the fade-out finish, so the next Show starts from a hidden overlay.
  StepFrames(11);

  UILoading::Show({}, 1, "");
  StepFrames(15 + 61);
  UILoading::Hide();
  EXPECT_EQ(anim.status(), UIAnimStatus::IsHiding);
}

}  // namespace
}  // namespace Base
