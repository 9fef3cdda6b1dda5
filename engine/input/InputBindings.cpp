/*
 * Builds the default table that InputSystem evaluates; each entry lists keys, then pad buttons,
 * then axis halves.
 */
#include "engine/input/InputBindings.h"

namespace engine {

InputBindings InputBindings::Defaults() {
  using enum DrivingAction;
  InputBindings b;
  b[Throttle] = {{KeyCode::UpArrow, KeyCode::W}, {}, {{GamepadAxis::RightTrigger}}};
  b[Reverse] = {{KeyCode::DownArrow, KeyCode::S}, {}, {{GamepadAxis::LeftTrigger}}};
  // Steering shares LeftX with opposite signs: at −0.6, SteerLeft reads 0.6 while SteerRight gets
  // −0.6, which InputSystem::ActionValue raises to 0.
  b[SteerLeft] = {{KeyCode::LeftArrow, KeyCode::A}, {GamepadButton::DPadLeft}, {{GamepadAxis::LeftX, -1}}};
  b[SteerRight] = {{KeyCode::RightArrow, KeyCode::D}, {GamepadButton::DPadRight}, {{GamepadAxis::LeftX, 1}}};
  b[Brake] = {{KeyCode::Space}, {GamepadButton::East}, {}};
  b[Boost] = {{KeyCode::LeftShift, KeyCode::RightShift}, {GamepadButton::South}, {}};
  b[EnterExit] = {{KeyCode::E}, {GamepadButton::North}, {}};
  b[Pause] = {{KeyCode::Escape}, {GamepadButton::Start}, {}};
  return b;
}

}  // namespace engine
