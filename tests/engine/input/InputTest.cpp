/*
 * Feeds raw key, pointer, pad and on-screen button changes into the input system and checks what
 * game code reads back through the static Input calls. Injected changes become visible when the
 * next frame runs, so the tests repeat one pattern: inject, step, read. Held keys, pad axes and
 * the last used device carry over from step to step within a test, which makes the order of rows
 * matter in several tables. The last test runs without a system and expects neutral answers.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/InputSystem.h"
#include "engine/object/World.h"
#include "tests/support/SystemFixture.h"

namespace engine {
namespace {

class InputTest : public testing_support::SystemFixture<InputSystem> {
 protected:
  InputSystem& in() { return system(); }
};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrameAndAreSeenInUpdate) {
  // Counts the edges as a behaviour sees them in the middle of a frame, while the checks below
  // read after the frame has ended. Both views must agree.
  struct Watcher : Behaviour {
    int downs = 0, ups = 0;
    void Update() override {
      downs += Input::GetKeyDown(KeyCode::Space);
      ups += Input::GetKeyUp(KeyCode::Space);
    }
  };
  Watcher& w = CreateGameObject("watcher").AddComponent<Watcher>();

  in().InjectKey(KeyCode::Space, true);
  in().InjectKey(KeyCode::Space, true);  // a repeat is not a second press
  StepFrames();
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  StepFrames(3);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  in().InjectKey(KeyCode::Space, false);
  StepFrames();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  StepFrames();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  // The key was injected down twice and held for four frames, yet the sum over all updates is one
  // press and one release.
  EXPECT_EQ(w.downs, 1);
  EXPECT_EQ(w.ups, 1);

  // A tap between two frames shows both edges in the one frame, and is not held.
  in().InjectKey(KeyCode::E, true);
  in().InjectKey(KeyCode::E, false);
  StepFrames();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
  EXPECT_FALSE(Input::GetKey(KeyCode::E));
  // The action follows the press edge, so a tap counts even though the key is up again by the time
  // it is read.
  EXPECT_TRUE(Input::driving().enterExit);
  StepFrames();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
  EXPECT_FALSE(Input::driving().enterExit);
}

TEST_F(InputTest, MouseIsTheFirstTouch) {
  // A pointer that is not pressed moves the mouse position but makes no touch.
  in().InjectPointer({10, 20}, false);
  StepFrames();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));

  // One row per frame. The delta is the move since the frame before: from (10, 20) to (15, 18) is
  // (5, -2). The release row still reports a touch, and only the frame after it has none.
  struct Step {
    Vector2 position;
    bool down;
    TouchPhase phase;
    Vector2 delta;
  } steps[] = {{{10, 20}, true, TouchPhase::Began, {0, 0}},
               {{10, 20}, true, TouchPhase::Stationary, {0, 0}},
               {{15, 18}, true, TouchPhase::Moved, {5, -2}},
               {{15, 18}, false, TouchPhase::Ended, {0, 0}}};
  for (const Step& s : steps) {
    in().InjectPointer(s.position, s.down);
    StepFrames();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, s.phase);
    EXPECT_EQ(t.position, s.position);
    EXPECT_EQ(t.deltaPosition, s.delta);
    EXPECT_EQ(Input::GetKey(KeyCode::Mouse0), s.down);
  }
  StepFrames();
  EXPECT_EQ(Input::touchCount(), 0);

  // A click shorter than a frame still begins, then ends in the next frame.
  in().InjectPointer({1, 1}, true);
  in().InjectPointer({1, 1}, false);
  StepFrames();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  StepFrames();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  StepFrames();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);  // the neutral touch
  EXPECT_TRUE(log().Contains("Input: no touch at index 0"));
}

// The flag given to press is true to push the control and false to let it go. The expected input
// is compared as a whole, so a binding that also touched another field would fail.
struct BindingCase {
  const char* name;
  std::function<void(InputSystem&, bool)> press;
  DrivingInput expected;
};

TEST_F(InputTest, DefaultBindingsDriveTheCar) {
  // These helpers build the press functions of the table. They capture by value because the
  // functions are called long after the helpers have returned.
  auto key = [](KeyCode k) { return [k](InputSystem& in, bool down) { in.InjectKey(k, down); }; };
  auto button = [](GamepadButton b) {
    return [b](InputSystem& in, bool down) { in.InjectControllerButton(0, b, down); };
  };
  auto axis = [](GamepadAxis a, float v) {
    return [a, v](InputSystem& in, bool down) { in.InjectControllerAxis(0, a, down ? v : 0); };
  };
  const DrivingInput forward{.throttle = 1}, backward{.throttle = -1}, left{.steer = -1}, right{.steer = 1},
      handbrake{.brake = 1}, nitro{.boost = true}, getOut{.enterExit = true}, pause{.pause = true};
  const BindingCase cases[] = {
      {"Up", key(KeyCode::UpArrow), forward},
      {"W", key(KeyCode::W), forward},
      {"Down", key(KeyCode::DownArrow), backward},
      {"S", key(KeyCode::S), backward},
      {"Left", key(KeyCode::LeftArrow), left},
      {"A", key(KeyCode::A), left},
      {"Right", key(KeyCode::RightArrow), right},
      {"D", key(KeyCode::D), right},
      {"Space", key(KeyCode::Space), handbrake},
      {"LeftShift", key(KeyCode::LeftShift), nitro},
      {"RightShift", key(KeyCode::RightShift), nitro},
      {"E", key(KeyCode::E), getOut},
      {"Escape", key(KeyCode::Escape), pause},
      {"RightTrigger", axis(GamepadAxis::RightTrigger, 1), forward},
      {"LeftTrigger", axis(GamepadAxis::LeftTrigger, 1), backward},
      {"StickLeft", axis(GamepadAxis::LeftX, -1), left},
      {"StickRight", axis(GamepadAxis::LeftX, 1), right},
      {"DPadLeft", button(GamepadButton::DPadLeft), left},
      {"East", button(GamepadButton::East), handbrake},
      {"South", button(GamepadButton::South), nitro},
      {"North", button(GamepadButton::North), getOut},
      {"Start", button(GamepadButton::Start), pause},
  };
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.press(in(), true);
    StepFrames();
    EXPECT_EQ(Input::driving(), c.expected);
    // Letting go must bring the input back to neutral, which also keeps one case from leaking into
    // the next.
    c.press(in(), false);
    StepFrames();
    EXPECT_EQ(Input::driving(), DrivingInput{});
  }
}

// Frames in turn, each with one change (or none) before it: the driving input shows it that frame,
// whether an event brought it or not, and a press lasts that frame alone.
TEST_F(InputTest, DrivingInputShowsEveryChangeTheFrameItHappens) {
  struct Frame {
    const char* what;
    std::function<void(InputSystem&)> change;
    DrivingInput expected;
  };
  // The rows build on each other: W stays held from the first row until the release, so rebinding
  // it moves its effect from throttle to steering with no new key event. The last row works the
  // same way, as the stick stays at 1 while the wider dead zone swallows it.
  const Frame frames[] = {
      {"W held", [](InputSystem& in) { in.InjectKey(KeyCode::W, true); }, {.throttle = 1}},
      {"nothing new", nullptr, {.throttle = 1}},
      {"E pressed",
       [](InputSystem& in) { in.InjectKey(KeyCode::E, true); },
       {.throttle = 1, .enterExit = true}},
      {"E still held", nullptr, {.throttle = 1}},
      {"W rebound to steer right",
       [](InputSystem& in) {
         in.bindings[DrivingAction::Throttle].keys.clear();
         in.bindings[DrivingAction::SteerRight].keys.push_back(KeyCode::W);
       },
       {.steer = 1}},
      {"released", [](InputSystem& in) { in.InjectReleaseAll(); }, {}},
      {"stick right",
       [](InputSystem& in) { in.InjectControllerAxis(0, GamepadAxis::LeftX, 1); },
       {.steer = 1}},
      {"dead zone widened over the whole stick",
       [](InputSystem& in) { in.gamepads().stickDeadZone = 1; },
       {}},
  };
  for (const Frame& frame : frames) {
    // Rows with nullptr hold an empty function, and calling that would throw.
    if (frame.change) frame.change(in());
    StepFrames();
    EXPECT_EQ(Input::driving(), frame.expected) << frame.what;
  }
}

TEST_F(InputTest, StickAndTriggerDeadZones) {
  // What lies beyond the dead zone is stretched back over the full range. For the stick, 0.6 gives
  // (0.6 - 0.2) / (1 - 0.2) = 0.5; for the trigger, 0.55 gives (0.55 - 0.1) / (1 - 0.1) = 0.5.
  // Readings outside the range are limited, so 3 reads as 1 and a trigger at -1 reads as 0.
  struct Case {
    GamepadAxis axis;
    float raw, read;
  } cases[] = {{GamepadAxis::LeftX, 0.1f, 0},
               {GamepadAxis::LeftX, 0.2f, 0},
               {GamepadAxis::LeftX, 0.6f, 0.5f},
               {GamepadAxis::LeftX, -0.6f, -0.5f},
               {GamepadAxis::LeftX, 1, 1},
               {GamepadAxis::LeftX, 3, 1},
               {GamepadAxis::RightTrigger, 0.05f, 0},
               {GamepadAxis::RightTrigger, 0.55f, 0.5f},
               {GamepadAxis::RightTrigger, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    in().InjectControllerAxis(3, c.axis, c.raw);
    StepFrames();
    EXPECT_NEAR(Input::GetGamepadAxis(c.axis), c.read, 1e-6f);
    // Only the field of the axis under test is compared, because the stick keeps its last value of
    // 3 during the trigger cases and still steers.
    float driven = c.axis == GamepadAxis::LeftX ? Input::driving().steer : Input::driving().throttle;
    EXPECT_NEAR(driven, c.read, 1e-6f);
  }
}

TEST_F(InputTest, UnpluggedPadLetsGoAndPadsMerge) {
  in().InjectControllerConnected(1, true);
  in().InjectControllerAxis(1, GamepadAxis::RightTrigger, 1);
  // Pad 2 was never announced as connected; its first axis event is enough to make it count. Its
  // -0.6 reads as -0.5 after the dead zone and shows only once pad 1 is gone.
  in().InjectControllerAxis(2, GamepadAxis::LeftX, -0.6f);
  in().InjectControllerAxis(1, GamepadAxis::LeftX, 1);
  StepFrames();
  EXPECT_EQ(in().gamepads().count(), 2);
  EXPECT_FLOAT_EQ(Input::driving().throttle, 1);
  EXPECT_FLOAT_EQ(Input::driving().steer, 1);  // the pad pushed furthest wins
  in().InjectControllerConnected(1, false);
  StepFrames();
  EXPECT_FLOAT_EQ(Input::driving().throttle, 0);
  EXPECT_FLOAT_EQ(Input::driving().steer, -0.5f);
}

TEST_F(InputTest, OnScreenButtonsMergeWithKeys) {
  struct Hud : Behaviour {
    void Update() override {
      // The driving input of a frame is settled before Update runs, so a button set here takes
      // effect in frame 3.
      if (Time::frameCount() == 2) Input::SetVirtualButton(DrivingAction::Throttle, true);
    }
  };
  CreateGameObject("hud").AddComponent<Hud>();
  in().InjectKey(KeyCode::LeftArrow, true);
  StepFrames(2);
  EXPECT_EQ(Input::driving(), (DrivingInput{.steer = -1}));  // pressed in frame 2's Update: not yet
  StepFrames();
  EXPECT_EQ(Input::driving(), (DrivingInput{.throttle = 1, .steer = -1}));

  // Opposite steering from two sources adds up to 0, whichever device each comes from. The
  // throttle button pressed by the behaviour is let go here, so the remaining throttle comes from
  // W alone.
  in().SetVirtualButton(DrivingAction::SteerRight, true);
  in().InjectKey(KeyCode::W, true);
  in().SetVirtualButton(DrivingAction::Throttle, false);
  StepFrames();
  EXPECT_EQ(Input::driving(), (DrivingInput{.throttle = 1}));  // left and right cancel; W still drives

  in().SetVirtualButton(DrivingAction::EnterExit, true);
  StepFrames();
  EXPECT_TRUE(Input::driving().enterExit);
  StepFrames();
  EXPECT_FALSE(Input::driving().enterExit);  // held, but a press lasts one frame
}

TEST_F(InputTest, LastUsedDeviceFollowsPressesNotDrift) {
  EXPECT_EQ(Input::lastDevice(), InputDevice::Keyboard);
  // The cases run in order on one system, so a row that expects the same device as the row before
  // shows that its event was ignored. A stick at 0.3 is past the dead zone of 0.2 and does steer,
  // but doesn't count as use; -0.9 does.
  struct Case {
    const char* name;
    std::function<void(InputSystem&)> act;
    InputDevice expected;
  } cases[] = {
      {"pad button", [](InputSystem& in) { in.InjectControllerButton(0, GamepadButton::South, true); },
       InputDevice::Gamepad},
      {"key", [](InputSystem& in) { in.InjectKey(KeyCode::W, true); }, InputDevice::Keyboard},
      {"pointer press",
       [](InputSystem& in) {
         // Pressed and released before the frame runs, the pointer still counts as used.
         in.InjectPointer({5, 5}, true);
         in.InjectPointer({5, 5}, false);
       },
       InputDevice::Touch},
      {"key release", [](InputSystem& in) { in.InjectKey(KeyCode::W, false); }, InputDevice::Touch},
      {"stick drift", [](InputSystem& in) { in.InjectControllerAxis(0, GamepadAxis::LeftX, 0.3f); },
       InputDevice::Touch},
      {"firm stick", [](InputSystem& in) { in.InjectControllerAxis(0, GamepadAxis::LeftX, -0.9f); },
       InputDevice::Gamepad},
      {"mouse move",
       [](InputSystem& in) {
         in.InjectPointer({9, 9}, false);
       },
       InputDevice::Gamepad},
      {"on-screen button", [](InputSystem& in) { in.SetVirtualButton(DrivingAction::Boost, true); },
       InputDevice::Touch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(in());
    StepFrames();
    EXPECT_EQ(Input::lastDevice(), c.expected);
  }
}

TEST_F(InputTest, KeyboardAxesEaseAndSnapWhileRawJumps) {
  in().InjectKey(KeyCode::D, true);
  // At 3 units a second a frame adds 3 / 60 = 0.05, so 10 frames give 0.5 and 20 reach the full 1.
  StepFrames(10);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);  // 3 units a second
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  StepFrames(10);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  in().InjectKey(KeyCode::D, false);
  in().InjectKey(KeyCode::A, true);
  // Reversing direction drops the value from 1 straight to 0 and then takes one step of 0.05 the
  // other way. Without the snap it would still read 0.95.
  StepFrames();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f);  // snapped through 0
  in().InjectKey(KeyCode::A, false);
  // One frame is enough to ease -0.05 back to 0; the others show that it stays there and doesn't
  // overshoot.
  StepFrames(5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);

  in().InjectKey(KeyCode::UpArrow, true);
  // After one frame the arrow key has eased only to 0.05, so the stick's -1 has the larger size
  // and decides the sign.
  in().InjectControllerAxis(0, GamepadAxis::LeftY, -1);
  StepFrames();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1);  // the stick pushed further wins over the easing key
  // An unknown axis name reads as 0 and is logged instead of failing.
  EXPECT_FLOAT_EQ(Input::GetAxis("Sideways"), 0);
  EXPECT_TRUE(log().Contains("Input axis Sideways is not set up"));
}

TEST_F(InputTest, FocusLossReleasesEverything) {
  in().InjectKey(KeyCode::W, true);
  in().InjectControllerButton(0, GamepadButton::South, true);
  in().InjectControllerAxis(0, GamepadAxis::LeftX, 1);
  in().SetVirtualButton(DrivingAction::Brake, true);
  in().InjectPointer({3, 3}, true);
  StepFrames();
  EXPECT_EQ(Input::driving(), (DrivingInput{.throttle = 1, .steer = 1, .brake = 1, .boost = true}));
  // Lets go of what all the devices hold, on-screen buttons included. The releases appear as
  // ordinary edges in the next frame, so code waiting for a key to come up or a touch to end still
  // hears of it.
  in().InjectReleaseAll();
  StepFrames();
  EXPECT_EQ(Input::driving(), DrivingInput{});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::South));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// A plain test without the fixture, so no input system exists behind the static calls. They must
// answer as if nothing were pressed, and the final call passes simply by returning.
TEST(InputWithoutSystem, AnswersNeutralValues) {
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::driving(), DrivingInput{});
  Input::SetVirtualButton(DrivingAction::Throttle, true);  // nowhere to go: ignored
}

}  // namespace
}  // namespace engine
