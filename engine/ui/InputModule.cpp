/*
 * Polls the input on each Update and turns it into calls on the current EventSystem, doing nothing
 * when there is none. Pointer events are delivered before navigation. Between frames it keeps the
 * last pointer position, whether a press is open, and the held stick direction with its repeat
 * timer.
 */
#include "engine/ui/InputModule.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

// How far the stick must lean to move the selection.
constexpr float kStickThreshold = 0.5f;

std::optional<MoveDirection> Pressed() {
  struct Way {
    KeyCode key;
    GamepadButton pad;
    MoveDirection direction;
  };
  static constexpr Way kWays[] = {{KeyCode::UpArrow, GamepadButton::DPadUp, MoveDirection::Up},
                                  {KeyCode::DownArrow, GamepadButton::DPadDown, MoveDirection::Down},
                                  {KeyCode::LeftArrow, GamepadButton::DPadLeft, MoveDirection::Left},
                                  {KeyCode::RightArrow, GamepadButton::DPadRight, MoveDirection::Right}};
  // One direction per frame: when several are pressed together, the first in table order wins.
  for (const Way& w : kWays)
    if (Input::GetKeyDown(w.key) || Input::GetGamepadButtonDown(w.pad)) return w.direction;
  return std::nullopt;
}

std::optional<MoveDirection> StickDirection() {
  const float x = Input::GetGamepadAxis(GamepadAxis::LeftX);
  const float y = Input::GetGamepadAxis(GamepadAxis::LeftY);
  // The larger axis decides: x 0.3 and y 0.6 give Up. An exact diagonal counts as vertical.
  if (std::max(std::abs(x), std::abs(y)) < kStickThreshold) return std::nullopt;
  if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

void InputModule::Update() {
  EventSystem* events = EventSystem::current();
  if (!events) return;
  Pointer(*events);
  Navigate(*events);
}

void InputModule::Pointer(EventSystem& events) {
  if (Input::touchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
      case TouchPhase::Began:
        events.PointerDown(touch.position);
        touching_ = true;
        break;
      case TouchPhase::Ended:
        // A release is sent only for a press that was sent from here, so a touch first seen midway
        // ends silently.
        if (touching_) events.PointerUp(touch.position);
        touching_ = false;
        break;
      default:
        if (touching_ && touch.deltaPosition != Vector2{}) events.PointerMove(touch.position);
        break;
    }
    // Keeps a mouse position equal to the touch's last one from being sent as a hover after the
    // finger lifts.
    lastMouse_ = touch.position;
    return;
  }
  // The bare mouse hovers; only a moved pointer is hit-tested again.
  const Vector2 mouse = Input::mousePosition();
  // Before any position is recorded the optional is empty, so the first one is sent.
  if (lastMouse_ && *lastMouse_ == mouse) return;
  lastMouse_ = mouse;
  events.PointerMove(mouse);
}

void InputModule::Navigate(EventSystem& events) {
  if (std::optional<MoveDirection> way = Pressed()) events.Navigate(*way);
  const std::optional<MoveDirection> stick = StickDirection();
  // Covers leaving the centre, returning to it and changing direction. A new direction moves at
  // once and restarts the full delay.
  if (stick != stickHeld_) {
    stickHeld_ = stick;
    stickRepeatIn_ = repeatDelay;
    if (stick) events.Navigate(*stick);
  } else if (stick) {
    // Unscaled time keeps the repeat rate independent of the game's time scale.
    stickRepeatIn_ -= Time::unscaledDeltaTime();
    if (stickRepeatIn_ <= 0) {
      // Adding rather than assigning carries the overshoot: from -0.01 the next wait is 0.14. At
      // most one repeat is sent per frame.
      stickRepeatIn_ += repeatInterval;
      events.Navigate(*stick);
    }
  }
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetGamepadButtonDown(GamepadButton::South))
    events.Submit();
}

}  // namespace engine::ui
