/*
 * Takes panels through their cycle of IsHide, IsShowing, IsShow and IsHiding and checks the
 * awkward moments: refused calls, panels that wait for one another, callbacks that destroy or
 * reshow their own panel, and parents that carry children along. Waits are counted in frames of
 * 1/60 s, so the default show of 0.25 s takes 15 frames and the default hide of 0.175 s ends on
 * the 11th. The fixture hands panels over already put away, and the manager's static lists link
 * panels that share a navigation type.
 */
#include "core/UIAnim.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/UIAnimManager.h"
#include "engine/app/Time.h"
#include "engine/ui/Button.h"
#include "tests/core/UIAnimFixture.h"

namespace Base {
namespace {

using S = UIAnimStatus;
using engine::Vector2;

class UIAnimTest : public UIAnimFixture {};

engine::ui::RectTransform& Rect(UIAnim& anim) {
  return *anim.rectTransform;
}

TEST_F(UIAnimTest, DefaultPanelSlidesUpFromBelowTheBottomEdgeAndLeavesDownwards) {
  UIAnim& panel = Panel("Panel");
  auto& seen = Record(panel);
  EXPECT_FALSE(panel.gameObject().activeSelf());  // put away on its first frame, without animating
  // Half the root's height plus half the panel's, 540 + 300 = 840 below the centre, so the panel's
  // top edge just touches the bottom of the screen.
  const Vector2 below{0, -(1080 * 0.5f + 600 * 0.5f)};

  panel.Show();
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(Rect(panel).anchoredPosition(), below);
  StepFrames(7);
  // With t = 0.467 the remaining part is 0.533 cubed, about 0.152, so the panel should be near y =
  // -127.
  const float t = 7.0f / 15;  // cubic ease-out over 0.25 s
  const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
  EXPECT_NEAR(Rect(panel).anchoredPosition().y, below.y * (1 - eased), 0.5f);
  StepFrames(8);
  EXPECT_EQ(panel.status(), S::IsShow);
  EXPECT_EQ(Rect(panel).anchoredPosition(), (Vector2{0, 0}));

  panel.Hide();
  StepFrames(10);  // 0.175 s is 10.5 frames
  EXPECT_EQ(panel.status(), S::IsHiding);
  EXPECT_TRUE(panel.isAnimation());
  StepFrames(1);
  EXPECT_EQ(panel.status(), S::IsHide);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(Rect(panel).anchoredPosition(), below);
  EXPECT_EQ(seen, (std::vector{S::IsShowing, S::IsShow, S::IsHiding, S::IsHide}));
}

// One extra Show arrives while the panel is showing and another once it is shown. The warning
// carries the panel's name and the status that caused the refusal.
TEST_F(UIAnimTest, SecondShowIsRefusedWithItsWarningAndItsCallbacksNeverRun) {
  UIAnim& panel = Panel("Shop");
  int first = 0, second = 0;
  panel.Show([&] { ++first; }, [&] { ++first; });
  panel.Show([&] { ++second; }, [&] { ++second; }, [&] { ++second; });
  EXPECT_TRUE(log().Contains("Shop Show IsShowing"));
  StepFrames(20);
  panel.Show([&] { ++second; });
  EXPECT_TRUE(log().Contains("Shop Show IsShow"));
  // Had the refused call stored its third callback, this hide would run it.
  panel.Hide();
  StepFrames(20);
  // The start and the completed callback of the accepted call.
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

struct OverlapCase {
  NavigationType first;
  NavigationType second;
  // Whether `second` may start showing while `first` is still in its show animation.
  bool acceptedWhileFirstShows;
};

class UIAnimOverlapTest : public UIAnimTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(UIAnimOverlapTest, OnlyPanelsOfTheSameRegistryWaitForEachOther) {
  const OverlapCase c = GetParam();
  UIAnim& a = Panel("A", [&](UIAnim& p) { p.navigation = c.first; });
  UIAnim& b = Panel("B", [&](UIAnim& p) { p.navigation = c.second; });
  a.Show();
  b.Show();
  EXPECT_EQ(b.status(), c.acceptedWhileFirstShows ? S::IsShowing : S::IsHide);
  EXPECT_EQ(log().Contains("B Show IsHide"), !c.acceptedWhileFirstShows);
  StepFrames(15);
  ASSERT_EQ(a.status(), S::IsShow);
  // Where B was accepted the first time it has finished showing too, and this call is refused. The
  // check therefore asks only that B is no longer hidden.
  b.Show();
  EXPECT_NE(b.status(), S::IsHide);  // accepted once the first has finished showing
}

INSTANTIATE_TEST_SUITE_P(Registries, UIAnimOverlapTest,
                         ::testing::Values(OverlapCase{NavigationType::Screen, NavigationType::Screen, false},
                                           OverlapCase{NavigationType::Popup, NavigationType::Popup, false},
                                           OverlapCase{NavigationType::Screen, NavigationType::Popup, true},
                                           OverlapCase{NavigationType::Popup, NavigationType::Screen, true},
                                           OverlapCase{NavigationType::None, NavigationType::None, true}));

TEST_F(UIAnimTest, ScreenDestroyedWhileShowingNoLongerHoldsBackOtherScreens) {
  UIAnim& gone = Panel("Gone", [](UIAnim& p) { p.navigation = NavigationType::Screen; });
  UIAnim& next = Panel("Next", [](UIAnim& p) { p.navigation = NavigationType::Screen; });
  gone.Show();
  engine::DestroyImmediate(gone.gameObject());
  // Next is a Screen panel as well but has not been shown, so it is not in the list and the count
  // is 0, not 1. An entry left behind by the destroyed panel would keep Next waiting for a show
  // that can no longer finish.
  EXPECT_EQ(UIAnimManager::ScreenList.size(), 0u);
  next.Show();
  EXPECT_EQ(next.status(), S::IsShowing);
  StepFrames(15);
  EXPECT_EQ(next.status(), S::IsShow);
}

// One moment at which a panel is destroyed from inside its own callback. `wire` decides the
// moment; the frame count decides whether Hide meets a finished show or a running one.
struct DestroyCase {
  const char* moment;
  /// Wires `destroy` into the panel and starts its show.
  std::function<void(UIAnim&, const UIAnim::Action&)> wire;
  // 20 outlasts the 15-frame show.
  int framesBeforeHide;  // 3: the hide completes the running show
};

std::function<void(UIAnim&, const UIAnim::Action&)> DestroyAt(S status) {
  return [status](UIAnim& panel, const UIAnim::Action& destroy) {
    // `destroy` is captured by copy: the reference is bound to a temporary that is gone once
    // `wire` returns, while the listener can run many frames later.
    panel.OnAnimStatusChanged.Add([status, destroy](S s) {
      if (s == status) destroy();
    });
    panel.Show();
  };
}

class UIAnimDestroyTest : public UIAnimTest, public ::testing::WithParamInterface<DestroyCase> {};

// The panel must not touch its own members after a callback has destroyed it, and it must leave
// the screen list. Next is shown at the end to prove that nothing holds it back.
TEST_P(UIAnimDestroyTest, PanelDestroyedByItsOwnCallbackIsLeftAlone) {
  const DestroyCase& c = GetParam();
  UIAnim& panel = Panel("Doomed", [](UIAnim& p) { p.navigation = NavigationType::Screen; });
  UIAnim& next = Panel("Next", [](UIAnim& p) { p.navigation = NavigationType::Screen; });
  engine::Ref<UIAnim> alive(panel);
  c.wire(panel, [&panel] { engine::DestroyImmediate(panel.gameObject()); });
  StepFrames(c.framesBeforeHide);
  // Cases that strike during the show have destroyed the panel by now, so `panel` may dangle and
  // only the Ref can be asked. The others are destroyed by this Hide or in the frames after it.
  if (alive) alive->Hide();
  StepFrames(15);

  EXPECT_FALSE(alive);
  EXPECT_TRUE(UIAnimManager::ScreenList.empty());
  next.Show();
  EXPECT_EQ(next.status(), S::IsShowing);
}

// The last argument names each test after its moment. GoogleTest needs these names to be unique
// and free of spaces, which is why the moments are written as single words.
INSTANTIATE_TEST_SUITE_P(
    Moments, UIAnimDestroyTest,
    ::testing::Values(DestroyCase{"ShowStartCallback",
                                  [](UIAnim& p, const UIAnim::Action& destroy) { p.Show(destroy); }, 20},
                      DestroyCase{"ShowCompletedCallback",
                                  [](UIAnim& p, const UIAnim::Action& destroy) { p.Show({}, destroy); }, 20},
                      DestroyCase{"ShowCompletedCallbackRunByAHide",
                                  [](UIAnim& p, const UIAnim::Action& destroy) { p.Show({}, destroy); }, 3},
                      DestroyCase{"ShowStartEvent",
                                  [](UIAnim& p, const UIAnim::Action& destroy) {
                                    p.onShowStart.Add(destroy);
                                    p.Show();
                                  },
                                  20},
                      DestroyCase{"StatusIsShowing", DestroyAt(S::IsShowing), 20},
                      DestroyCase{"StatusIsShow", DestroyAt(S::IsShow), 20},
                      DestroyCase{"StatusIsShowReachedByAHide", DestroyAt(S::IsShow), 3},
                      DestroyCase{"StatusIsHiding", DestroyAt(S::IsHiding), 20},
                      DestroyCase{"StatusIsHide", DestroyAt(S::IsHide), 20}),
    [](const ::testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.moment); });

// Status observers are told before the handed-in callbacks run. The callbacks must therefore
// outlive the panel: destroying it from an observer may not swallow them.
TEST_F(UIAnimTest, CallbacksHandedInStillRunWhenAnObserverDestroysThePanel) {
  UIAnim& panel = Panel("Panel");
  int shown = 0, hideCallbacks = 0;
  panel.Show(
      {}, [&] { ++shown; }, [&] { ++hideCallbacks; });
  StepFrames(15);
  ASSERT_EQ(shown, 1);
  panel.OnAnimStatusChanged.Add([&panel](S s) {
    if (s == S::IsHide) engine::DestroyImmediate(panel.gameObject());
  });
  panel.Hide([&] { ++hideCallbacks; });
  StepFrames(11);
  // One was handed to Show for the next hide, the other to Hide itself.
  EXPECT_EQ(hideCallbacks, 2);

  UIAnim& other = Panel("Other");
  // The same for the show: the completed callback raises `shown` from 1 to 2 although the panel is
  // gone.
  other.OnAnimStatusChanged.Add([&other](S s) {
    if (s == S::IsShow) engine::DestroyImmediate(other.gameObject());
  });
  other.Show({}, [&] { ++shown; });
  StepFrames(15);
  EXPECT_EQ(shown, 2);
}

enum class ReshowFrom { CallbackHandedToShow, HideCompletedEvent, CallbackHandedToHide };

// The names are looked up by the enumerator's value, so their order has to follow ReshowFrom.
std::string ReshowName(const ::testing::TestParamInfo<ReshowFrom>& info) {
  constexpr const char* names[] = {"CallbackHandedToShow", "HideCompletedEvent", "CallbackHandedToHide"};
  return names[static_cast<int>(info.param)];
}

class UIAnimReshowTest : public UIAnimTest, public ::testing::WithParamInterface<ReshowFrom> {};

// Show is called from within the completing hide. What the hide still has to do, such as
// deactivating the panel, must not undo the new show.
TEST_P(UIAnimReshowTest, PanelShownAgainWhenItsHideCompletesStaysUp) {
  const ReshowFrom from = GetParam();
  UIAnim& panel = Panel("Panel");
  int reshows = 0;
  // Only the first run shows the panel. The listener on onHideCompleted stays attached and runs
  // again at the last hide of the test, where another Show would keep the panel from staying
  // hidden.
  auto reshow = [&] {
    if (reshows++ == 0) panel.Show();
  };
  panel.Show({}, {}, from == ReshowFrom::CallbackHandedToShow ? UIAnim::Action(reshow) : UIAnim::Action{});
  if (from == ReshowFrom::HideCompletedEvent) panel.onHideCompleted.Add(reshow);
  StepFrames(15);
  panel.Hide(from == ReshowFrom::CallbackHandedToHide ? UIAnim::Action(reshow) : UIAnim::Action{});
  StepFrames(11);
  ASSERT_EQ(reshows, 1);
  EXPECT_EQ(panel.status(), S::IsShowing);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  // The new show began during the hide's last frame and needs 15 frames; the 16th is spare.
  StepFrames(16);
  EXPECT_EQ(panel.status(), S::IsShow);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(Rect(panel).anchoredPosition(), (Vector2{0, 0}));

  // An ordinary hide and show must still work after the interrupted one.
  panel.Hide();
  StepFrames(11);
  EXPECT_EQ(panel.status(), S::IsHide);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  panel.Show();
  EXPECT_EQ(panel.status(), S::IsShowing);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, UIAnimReshowTest,
                         ::testing::Values(ReshowFrom::CallbackHandedToShow, ReshowFrom::HideCompletedEvent,
                                           ReshowFrom::CallbackHandedToHide),
                         ReshowName);

TEST_F(UIAnimTest, HidingAShowingPanelCompletesTheShowFirst) {
  UIAnim& panel = Panel("Panel");
  UIAnim& child = Panel("Child", {}, &panel.transform());
  panel.SetActive(true);  // the child's own first frame puts it away inside its active parent
  StepFrames(1);
  panel.SetActive(false);
  auto& seen = Record(panel);
  int shown = 0, hidden = 0;
  panel.Show({}, [&] { ++shown; });
  StepFrames(3);
  // After 3 of its 15 frames the show jumps to its end within this call: its callback runs, the
  // children start and IsShow is announced. The hide starts right after, so observers see all four
  // statuses in order.
  panel.Hide([&] { ++hidden; });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(child.status(), S::IsShowing);  // the completed show cascaded
  EXPECT_EQ(panel.status(), S::IsHiding);
  StepFrames(11);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(seen, (std::vector{S::IsShowing, S::IsShow, S::IsHiding, S::IsHide}));
}

TEST_F(UIAnimTest, CallbackForTheNextHideRunsOnceAfterTheHideCompletes) {
  UIAnim& panel = Panel("Panel");
  int count = 0;
  // Both start with the opposite of the expected value, so a callback that never runs cannot pass.
  S statusWhenRun = S::IsShow;
  bool activeWhenRun = false;
  panel.Show({}, {}, [&] {
    ++count;
    statusWhenRun = panel.status();
    activeWhenRun = panel.gameObject().activeSelf();
  });
  StepFrames(15);
  panel.Hide();
  StepFrames(11);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(statusWhenRun, S::IsHide);
  EXPECT_TRUE(activeWhenRun);  // before the panel is deactivated
  // The second round hands in no callback. The count stays at 1 only if the first hide used up the
  // stored one.
  panel.Show();
  StepFrames(15);
  panel.Hide();
  StepFrames(11);
  EXPECT_EQ(count, 1);
}

// A completed show starts the shows of the direct children, which pass it on when they complete in
// turn, so each level begins 15 frames after the one above. On the way out the children start
// together with the parent's tween, not with the call to Hide.
TEST_F(UIAnimTest, ChildrenShowAfterTheParentCompletesAndHideWhenItsHideTweenStarts) {
  UIAnim& parent = Panel("Parent", [](UIAnim& p) { p.timeDelayOut = 0.1f; });
  UIAnim& child = Panel("Child", {}, &parent.transform());
  // With playWithParent off, the panel stays hidden when its parent shows.
  UIAnim& own = Panel(
      "Own", [](UIAnim& p) { p.playWithParent = false; }, &parent.transform());
  UIAnim& grandchild = Panel("Grandchild", {}, &child.transform());
  parent.SetActive(true);
  child.SetActive(true);
  StepFrames(1);  // the children put themselves away on their first frame
  parent.SetActive(false);

  parent.Show();
  StepFrames(14);
  EXPECT_EQ(child.status(), S::IsHide);
  StepFrames(1);
  EXPECT_EQ(parent.status(), S::IsShow);
  EXPECT_EQ(child.status(), S::IsShowing);
  EXPECT_EQ(own.status(), S::IsHide);
  EXPECT_EQ(grandchild.status(), S::IsHide);  // reached through its own parent, once that has shown
  StepFrames(15);
  EXPECT_EQ(grandchild.status(), S::IsShowing);
  StepFrames(15);

  parent.Hide();
  // The delay of 0.1 s is 6 frames: after 5 the tween has not begun, after 7 it has.
  StepFrames(5);
  EXPECT_EQ(child.status(), S::IsShow);  // the parent's hide is still in its delay
  StepFrames(2);
  EXPECT_EQ(child.status(), S::IsHiding);
}

TEST_F(UIAnimTest, ShowAndHideCompleteWhileTheTimeScaleIsZero) {
  UIAnim& slide = Panel("Slide");
  UIAnim& fade = Panel("Fade", Fade);
  // Scaled time stands still from here on, so slide and fade alike must run on unscaled time to
  // finish.
  engine::Time::SetTimeScale(0);
  slide.Show();
  fade.Show();
  StepFrames(15);
  EXPECT_EQ(slide.status(), S::IsShow);
  EXPECT_EQ(fade.status(), S::IsShow);
  EXPECT_FLOAT_EQ(fade.canvasGroup->alpha, 1);
  slide.Hide();
  fade.Hide();
  StepFrames(11);
  EXPECT_EQ(slide.status(), S::IsHide);
  EXPECT_EQ(fade.status(), S::IsHide);
  EXPECT_FLOAT_EQ(fade.canvasGroup->alpha, 0);
}

TEST_F(UIAnimTest, FadingPanelFadesInPlace) {
  UIAnim& popup = Panel("Popup", Fade);
  ASSERT_TRUE(popup.canvasGroup);
  popup.Show();
  // Show sets the alpha to 0 itself, before a frame has passed, so the popup does not appear
  // opaque first.
  EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 0);
  StepFrames(15);
  EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 1);
  EXPECT_EQ(Rect(popup).anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(UIAnimTest, HideOfAHiddenPanelIsSilentUnlessForced) {
  UIAnim& panel = Panel("Panel");
  int events = 0;
  panel.onHideCompleted.Add([&] { ++events; });
  // Drops whatever building the panel logged, so the empty log below speaks for Hide alone.
  log().Clear();
  panel.Hide();
  StepFrames(11);
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(log().Texts().empty());

  // The panel is active again but its status is still IsHide, the state in which a plain Hide does
  // nothing. The forced call runs the whole hide, with its completed event and the deactivation at
  // the end.
  panel.SetActive(true);
  panel.SetHide(true);
  EXPECT_EQ(panel.status(), S::IsHiding);
  StepFrames(11);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(panel.status(), S::IsHide);
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(UIAnimTest, ButtonUnderAVisiblePopupDoesNotTakeTheClick) {
  Events();
  auto& button = Box("Play", root.transform(), {300, 120}).gameObject().AddComponent<engine::ui::Button>();
  UIAnim& popup = Panel("Popup", [](UIAnim& p) {
    Fade(p);
    p.navigation = NavigationType::Popup;
    p.gameObject().AddComponent<engine::ui::Image>();
  });
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  popup.Show();
  StepFrames(15);
  // Checked first, so that the refused click below can be put down to the popup.
  ASSERT_TRUE(popup.canvasGroup->blocksRaycasts);
  EXPECT_FALSE(engine::ui::Click(button));
  popup.Hide();
  StepFrames(11);
  EXPECT_TRUE(engine::ui::Click(button));
  EXPECT_EQ(clicks, 1);
}

struct PositionCase {
  MovePosition position;
  Vector2 pivot;
  Vector2 expected;
};

class UIAnimPositionTest : public UIAnimTest, public ::testing::WithParamInterface<PositionCase> {};

// The pivot enters the result, so it is set before the call. For the right edge with pivot x = 1
// the answer is 960 + 800 = 1760: the panel spans 960 to 1760 and its left side meets the screen's
// edge. A value outside the enumeration, such as 9, gives zero just as ParentPosition does.
TEST_P(UIAnimPositionTest, SlidePositionsLieJustBeyondTheScreenEdges) {
  const PositionCase c = GetParam();
  auto& rt = Element("Panel", root.transform(), {800, 600});
  rt.SetPivot(c.pivot);
  EXPECT_EQ(UIAnimManager::GetPosBy(rt, c.position), c.expected);
}

// Root 1920×1080, panel 800×600: X = 960 + 800·px, Y = 540 + 600·py.
INSTANTIATE_TEST_SUITE_P(Edges, UIAnimPositionTest,
                         ::testing::Values(PositionCase{MovePosition::TopScreenEdge, {0.5f, 0.5f}, {0, 840}},
                                           PositionCase{MovePosition::BottomScreenEdge, {0.5f, 0}, {0, -540}},
                                           PositionCase{MovePosition::RightScreenEdge, {1, 0.5f}, {1760, 0}},
                                           PositionCase{
                                               MovePosition::LeftScreenEdge, {0.5f, 0.5f}, {-1360, 0}},
                                           PositionCase{MovePosition::ParentPosition, {0.5f, 0.5f}, {0, 0}},
                                           PositionCase{static_cast<MovePosition>(9), {0.5f, 0.5f}, {0, 0}}));

TEST_F(UIAnimTest, WithoutAManagerPositionsAreZeroAndTheFailureIsLogged) {
  // The manager sits on the root and goes with it. The element is built under an object of its own
  // so that it still exists for the call.
  engine::DestroyImmediate(root.gameObject());
  auto& rt = Element("Lost", engine::ui::CreateUiObject("Other").transform(), {100, 100});
  EXPECT_EQ(UIAnimManager::GetPosBy(rt, MovePosition::TopScreenEdge), (Vector2{0, 0}));
  EXPECT_TRUE(
      log().ContainsFragment("[UIAnimaion] GetPosition: Lost there is no UIAnimManager in the scene\n"));
}

TEST_F(UIAnimTest, NewestManagerWins) {
  // The new manager removes the older one's whole canvas, so `root` must not be used after the
  // frame below; the Ref can still be asked.
  engine::Ref<engine::ui::Canvas> first(root);
  auto& second = MakeCanvas("Second").gameObject().AddComponent<UIAnimManager>();
  StepFrames(1);
  EXPECT_EQ(UIAnimManager::instance.get(), &second);
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Base
