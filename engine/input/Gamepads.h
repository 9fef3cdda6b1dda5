// The connected game controllers, read as one: a button is held when it is held on any pad, an axis
// reads the pad pushed furthest. Raw axis values pass through a dead zone before anyone sees them.
#pragma once

#include <array>
#include <map>

#include "engine/input/ButtonStates.h"
#include "engine/input/GamepadControl.h"

namespace engine {

class Gamepads {
 public:
  /// Small stick and trigger readings are noise: below the dead zone they read 0, above it the rest of
  /// the travel is rescaled so that full deflection still reads 1.
  static float ApplyDeadZone(float raw, float deadZone);

  void BeginFrame();
  void Connect(int pad);
  /// The pad's controls vanish with it, so an unplugged pad cannot hold the throttle down.
  void Disconnect(int pad);
  /// Events of a pad not yet connected connect it.
  void SetButton(int pad, GamepadButton button, bool held);
  void SetAxis(int pad, GamepadAxis axis, float raw);
  /// Every button up (with release edges) and every axis at rest; the pads stay connected.
  void ReleaseAll();

  int count() const { return static_cast<int>(pads_.size()); }
  bool GetButton(GamepadButton button) const;
  bool GetButtonDown(GamepadButton button) const;
  bool GetButtonUp(GamepadButton button) const;
  /// Dead-zoned: sticks −1..1, triggers 0..1.
  float GetAxis(GamepadAxis axis) const;

  float stickDeadZone = 0.2f;
  float triggerDeadZone = 0.1f;

 private:
  struct Pad {
    ButtonStates<kGamepadButtonCount> buttons;
    std::array<float, kGamepadAxisCount> axes{};
  };
  template <class Fn>
  bool AnyPad(Fn&& fn) const;

  std::map<int, Pad> pads_;
};

}  // namespace engine
