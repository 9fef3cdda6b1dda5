// Selecting and pressing widgets without a pointer, and the input module that feeds an EventSystem from
// the input system (the mouse as first touch, arrows, d-pad, stick, Return).
#include "engine/ui/Navigation.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputModule.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class NavigationTest : public UiFixture {
 protected:
  // The input system is set up before the InputModule that takes its input from it. By then canvas
  // and events exist, as they are member initialisers and run before this body.
  NavigationTest() {
    input.emplace(engine());
    events.gameObject().AddComponent<InputModule>();
  }
  void TearDown() override {
    // The input system was built on the fixture's engine, so it goes before the base class tears
    // down. Left to the member's destructor, it would outlive that teardown.
    input.reset();
    UiFixture::TearDown();
  }

  // Positions count from the middle of the canvas; without a parent the button hangs from the
  // canvas itself.
  Button& MakeButton(const std::string& name, Vector2 pos, Transform* parent = nullptr) {
    Image& image = Box(name, parent ? *parent : canvas.transform(), {200, 80}, pos);
    return image.gameObject().AddComponent<Button>();
  }
  // Press and release each get a frame of their own, so a second Tap of the same key is a new
  // press and not a held key.
  void Tap(KeyCode key) {
    input->InjectKey(key, true);
    StepFrames(1);
    input->InjectKey(key, false);
    StepFrames(1);
  }

  Canvas& canvas = MakeCanvas();
  EventSystem& events = Events();
  std::optional<InputSystem> input;
};

TEST_F(NavigationTest, ArrowsMoveTheSelectionTheirWayAndReturnPressesIt) {
  // A 2×2 grid with a fifth button far down and to the right.
  Button& topLeft = MakeButton("TopLeft", {-150, 100});
  Button& topRight = MakeButton("TopRight", {150, 100});
  Button& bottomLeft = MakeButton("BottomLeft", {-150, -100});
  Button& bottomRight = MakeButton("BottomRight", {150, -100});
  // A rival for the moves below: going down from TopRight, both BottomRight, 200 straight below,
  // and Far, 550 across and 500 down, lie that way, and the nearer one must win.
  MakeButton("Far", {700, -400});
  int pressed = 0;
  // The handler refers to pressed, so the counter is declared first and outlives the connection.
  ScopedConnection c = bottomLeft.onClick.Add([&] { ++pressed; });
  StepFrames(1);

  Tap(KeyCode::DownArrow);
  EXPECT_EQ(events.selected(), &topLeft) << "the first press selects the top-left widget";
  EXPECT_EQ(topLeft.state(), Selectable::State::Highlighted);
  const struct {
    KeyCode key;
    Button* lands;
  } moves[] = {{KeyCode::RightArrow, &topRight},
               {KeyCode::DownArrow, &bottomRight},
               {KeyCode::LeftArrow, &bottomLeft},
               {KeyCode::LeftArrow, &bottomLeft}};  // nothing further left: it stays
  for (const auto& m : moves) {
    Tap(m.key);
    EXPECT_EQ(events.selected(), m.lands) << m.lands->gameObject().name();
  }
  EXPECT_EQ(topLeft.state(), Selectable::State::Normal) << "deselected";
  // The moves ended on BottomLeft, the button whose clicks are counted.
  Tap(KeyCode::Return);
  EXPECT_EQ(pressed, 1);
}

TEST_F(NavigationTest, APopupKeepsTheSelectionOnItsOwnWidgets) {
  Button& behind = MakeButton("Behind", {0, 0});
  RectTransform& panel = Element("Popup", canvas.transform(), {0, 0});
  // Anchored to the full parent with no extra size, the panel spans the canvas, and its Image
  // covers Behind, which comes earlier in the hierarchy.
  panel.SetAnchors({0, 0}, {1, 1});
  panel.gameObject().AddComponent<Image>();
  Button& ok = MakeButton("Ok", {0, -300}, &panel);
  StepFrames(1);
  // Behind lies 300 above Ok, so Up would reach it if covered widgets counted as candidates.
  for (MoveDirection way : {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left}) {
    events.Navigate(way);
    EXPECT_EQ(events.selected(), &ok);
  }
  // Two things change: the Image stops covering Behind, and the CanvasGroup takes Ok, its child,
  // out of use. Up from Ok may then land on Behind.
  panel.gameObject().GetComponent<Image>()->raycastTarget = false;
  panel.gameObject().AddComponent<CanvasGroup>().interactable = false;
  events.Navigate(MoveDirection::Up);
  EXPECT_EQ(events.selected(), &behind) << "a popup that no longer takes input lets the selection out";
}

// Widgets are found through the live ones, not by searching the world: ties still go by hierarchy
// however the widgets were enabled, and a destroyed widget is gone once freed.
TEST_F(NavigationTest, TiesGoByHierarchyAndADestroyedWidgetIsGone) {
  // Upper and Lower are equally far from here, 400 across and 100 up or down, so distance can't
  // choose between them.
  Button& from = MakeButton("From", {-400, 0});
  Button& upper = MakeButton("Upper", {0, 100});
  Button& lower = MakeButton("Lower", {0, -100});
  StepFrames(1);
  // After this Lower has been enabled for longer, so a tie settled by the order of enabling would
  // pick it.
  upper.SetEnabled(false);
  upper.SetEnabled(true);
  events.SetSelected(&from);
  events.Navigate(MoveDirection::Right);
  EXPECT_EQ(events.selected(), &upper) << "two equally good candidates: the first in the hierarchy";

  Destroy(upper.gameObject());
  StepFrames(1);
  // Every live widget is refreshed here: a freed one still listed would be read after its end.
  Canvas::ForceUpdateCanvases();
  // The selection was on the destroyed widget, so the move needs its starting point again.
  events.SetSelected(&from);
  events.Navigate(MoveDirection::Right);
  EXPECT_EQ(events.selected(), &lower);
}

TEST_F(NavigationTest, TheMouseHoversAndClicksThroughTheInputModule) {
  Button& play = MakeButton("Play", {0, 0});
  int clicks = 0;
  ScopedConnection c = play.onClick.Add([&] { ++clicks; });
  StepFrames(1);
  // The middle of the screen, where Play is. The flag tells whether the button is down, so the
  // three calls here are hover, press and release, each with a frame to take effect.
  input->InjectPointer({960, 540}, false);
  StepFrames(1);
  EXPECT_EQ(play.state(), Selectable::State::Highlighted) << "hovered";
  input->InjectPointer({960, 540}, true);
  StepFrames(1);
  EXPECT_EQ(play.state(), Selectable::State::Pressed);
  input->InjectPointer({960, 540}, false);
  StepFrames(1);
  EXPECT_EQ(clicks, 1);
  input->InjectPointer({100, 100}, false);
  StepFrames(1);
  EXPECT_EQ(play.state(), Selectable::State::Normal) << "the pointer left it";
}

TEST_F(NavigationTest, AHeldStickMovesAgainAfterTheRepeatDelay) {
  Button& one = MakeButton("One", {0, 300});
  Button& two = MakeButton("Two", {0, 100});
  Button& three = MakeButton("Three", {0, -100});
  StepFrames(1);
  events.SetSelected(&one);
  input->InjectControllerConnected(0, true);
  // The axis is set once and stays at -1, which is down, so the later steps see a held stick.
  input->InjectControllerAxis(0, GamepadAxis::LeftY, -1);
  StepFrames(1);
  EXPECT_EQ(events.selected(), &two) << "at once";
  StepSeconds(0.3);
  EXPECT_EQ(events.selected(), &two) << "before the repeat delay";
  // The stick has now been held for about 0.45 seconds, so the repeat must come between 0.3 and
  // 0.45. Three is the lowest widget, so a further repeat would not show.
  StepSeconds(0.15);
  EXPECT_EQ(events.selected(), &three);
}

}  // namespace
}  // namespace engine::ui
