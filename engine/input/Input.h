// What game code reads of the player's input this frame: keys, the named axes, touches (the mouse is the
// first touch), game controllers, and the combined driving input with the device used last. Every call
// reads the current InputSystem and answers a neutral value when there is none.
#pragma once

#include <string_view>

#include "engine/input/DrivingInput.h"
#include "engine/input/GamepadControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace engine {

class Input {
 public:
  /// Held this frame.
  static bool GetKey(KeyCode key);
  /// Went down since the previous frame (true for exactly one frame).
  static bool GetKeyDown(KeyCode key);
  /// Went up since the previous frame (true for exactly one frame).
  static bool GetKeyUp(KeyCode key);

  /// "Horizontal" (←/→, A/D, left stick) or "Vertical" (↓/↑, S/W, left stick), −1..1; keys ease in
  /// and out at 3 units a second and snap through 0 on reversal.
  static float GetAxis(std::string_view name);
  /// As GetAxis without the easing: keys read −1, 0 or 1.
  static float GetAxisRaw(std::string_view name);

  /// Screen pixels, origin at the bottom left.
  static Vector2 mousePosition();
  static int touchCount();
  /// The touch at `index`; a default touch (logged) when there is none.
  static Touch GetTouch(int index);

  static bool GetGamepadButton(GamepadButton button);
  static bool GetGamepadButtonDown(GamepadButton button);
  static bool GetGamepadButtonUp(GamepadButton button);
  /// Dead-zoned: sticks −1..1, triggers 0..1.
  static float GetGamepadAxis(GamepadAxis axis);

  /// Keyboard, controllers, on-screen buttons and a playing script, merged.
  static DrivingInput driving();
  static InputDevice lastDevice();
  /// The HUD's on-screen pedals and buttons: held from this call until released, from the next frame.
  static void SetVirtualButton(DrivingAction action, bool pressed);
};

}  // namespace engine
