/*
 * Forwards static calls to whichever InputSystem is current and keeps no state of its own. The
 * getters hand Read a lambda and a fallback, which also fixes the result type. SetVirtualButton is
 * the only writer here; it queues an event, so a getter called right after it still shows the old
 * state.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

/// Calls `read` on the current input system, or answers `fallback` without one.
template <class Fn, class T>
T Read(Fn&& read, T fallback) {
  // Looked up on every call rather than cached, because the system can be created or destroyed
  // between two calls.
  const InputSystem* input = InputSystem::current();
  return input ? read(*input) : fallback;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  return Read([&](const InputSystem& i) { return i.GetKey(key); }, false);
}
bool Input::GetKeyDown(KeyCode key) {
  return Read([&](const InputSystem& i) { return i.GetKeyDown(key); }, false);
}
bool Input::GetKeyUp(KeyCode key) {
  return Read([&](const InputSystem& i) { return i.GetKeyUp(key); }, false);
}
float Input::GetAxis(std::string_view name) {
  return Read([&](const InputSystem& i) { return i.GetAxis(name); }, 0.0f);
}
float Input::GetAxisRaw(std::string_view name) {
  return Read([&](const InputSystem& i) { return i.GetAxisRaw(name); }, 0.0f);
}
Vector2 Input::mousePosition() {
  return Read([](const InputSystem& i) { return i.touches().position(); }, Vector2::zero());
}
int Input::touchCount() {
  return Read([](const InputSystem& i) { return i.touches().count(); }, 0);
}
Touch Input::GetTouch(int index) {
  // This check also covers a missing system: touchCount() is then 0, every index fails, and the
  // unguarded current() below is not reached.
  if (index < 0 || index >= touchCount()) {
    Debug::LogError("Input: no touch at index " + std::to_string(index));
    return {};
  }
  return InputSystem::current()->touches().touch();
}
bool Input::GetGamepadButton(GamepadButton button) {
  return Read([&](const InputSystem& i) { return i.gamepads().GetButton(button); }, false);
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
  return Read([&](const InputSystem& i) { return i.gamepads().GetButtonDown(button); }, false);
}
bool Input::GetGamepadButtonUp(GamepadButton button) {
  return Read([&](const InputSystem& i) { return i.gamepads().GetButtonUp(button); }, false);
}
float Input::GetGamepadAxis(GamepadAxis axis) {
  return Read([&](const InputSystem& i) { return i.gamepads().GetAxis(axis); }, 0.0f);
}
DrivingInput Input::driving() {
  return Read([](const InputSystem& i) { return i.driving(); }, DrivingInput{});
}
InputDevice Input::lastDevice() {
  // Matches the value a new InputSystem starts with, so callers see no difference before the first
  // press.
  return Read([](const InputSystem& i) { return i.lastDevice(); }, InputDevice::Keyboard);
}
void Input::SetVirtualButton(DrivingAction action, bool pressed) {
  // Without a system the press is dropped, not kept for one created later.
  if (InputSystem* input = InputSystem::current()) input->SetVirtualButton(action, pressed);
}

}  // namespace engine
