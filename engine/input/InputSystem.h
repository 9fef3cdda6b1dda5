// The engine system that owns input: keyboard, mouse as the first touch, game controllers, on-screen
// buttons and scripted driving, combined into one state that advances once per frame in BeginFrame.
// Events are queued and applied in order at the start of the next frame, so pressed/released flags hold
// for exactly that frame whether events come from SDL, a test or the HUD. `Input` reads it for game code.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystem.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/DrivingInput.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyboardAxis.h"
#include "engine/input/TouchTracker.h"
#include "engine/util/CurrentInstance.h"

namespace engine {

class InputSystem final : public EngineSystem {
 public:
  /// Joins `engine`'s frame loop until destroyed; `source` (SDL in a window build) is polled each frame.
  explicit InputSystem(Engine& engine, std::unique_ptr<InputSource> source = nullptr);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem* current() { return CurrentInstance<InputSystem>::get(); }

  void InjectKey(KeyCode key, bool down);
  /// The mouse (or the one finger) at `position`, in screen pixels with the origin at the bottom left;
  /// `down` while its left button is pressed.
  void InjectPointer(Vector2 position, bool down);
  void InjectControllerConnected(int pad, bool connected);
  void InjectControllerButton(int pad, GamepadButton button, bool down);
  /// Raw stick (−1..1, up and right positive) or trigger (0..1) reading, before the dead zone.
  void InjectControllerAxis(int pad, GamepadAxis axis, float value);
  /// Releases every key, button, on-screen button and the pointer: the window lost focus and will not
  /// hear the releases.
  void InjectReleaseAll();
  /// An on-screen button of the HUD, held until released; it drives `action` like a bound key.
  void SetVirtualButton(DrivingAction action, bool pressed);

  /// Replays `script` from now, merged with the devices (the stronger input wins), until stopped.
  void PlayScript(InputScript script);
  void StopScript() { script_.reset(); }
  bool scriptPlaying() const { return script_.has_value(); }

  InputBindings bindings = InputBindings::Defaults();
  Gamepads& gamepads() { return pads_; }
  const Gamepads& gamepads() const { return pads_; }

  bool GetKey(KeyCode key) const { return keys_.held(Index(key)); }
  bool GetKeyDown(KeyCode key) const { return keys_.pressed(Index(key)); }
  bool GetKeyUp(KeyCode key) const { return keys_.released(Index(key)); }
  /// "Horizontal" or "Vertical": the keys eased by a KeyboardAxis, or the left stick when it is pushed
  /// further. Unknown names read 0 with an error line.
  float GetAxis(std::string_view name) const;
  /// As GetAxis with the keys unsmoothed (−1, 0 or 1).
  float GetAxisRaw(std::string_view name) const;
  const TouchTracker& touches() const { return touches_; }
  const DrivingInput& driving() const { return driving_; }
  /// The device of the latest press (or firm stick push); Keyboard until any is used.
  InputDevice lastDevice() const { return lastDevice_; }

  Phase phase() const override { return Phase::Input; }
  void BeginFrame() override;

 private:
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  struct PointerEvent {
    Vector2 position;
    bool down;
  };
  struct PadConnection {
    int pad;
    bool connected;
  };
  struct PadButton {
    int pad;
    GamepadButton button;
    bool down;
  };
  struct PadAxis {
    int pad;
    GamepadAxis axis;
    float value;
  };
  struct VirtualButton {
    DrivingAction action;
    bool down;
  };
  struct ReleaseAll {};
  using Event =
      std::variant<KeyEvent, PointerEvent, PadConnection, PadButton, PadAxis, VirtualButton, ReleaseAll>;

  template <class E>
  static std::size_t Index(E e) {
    return static_cast<std::size_t>(e);
  }
  void Apply(const Event& event);
  /// 0..1 from every binding of `action` and its on-screen button.
  float ActionValue(DrivingAction action) const;
  bool ActionEdge(DrivingAction action) const;
  DrivingInput ReadDevices();
  /// Index into the named axes, or nullopt (logged) for an unknown name.
  static std::optional<std::size_t> AxisIndex(std::string_view name);

  Engine& engine_;
  CurrentInstance<InputSystem> current_{this};
  std::unique_ptr<InputSource> source_;
  std::vector<Event> queue_;
  ButtonStates<kKeyCodeCount> keys_;
  ButtonStates<kDrivingActionCount> virtual_;
  Gamepads pads_;
  TouchTracker touches_;
  std::array<KeyboardAxis, 2> keyboardAxes_;
  std::bitset<kDrivingActionCount> actionHeld_;
  std::optional<InputScript> script_;
  std::int64_t scriptStartTicks_ = 0;
  DrivingInput driving_;
  DrivingInput devices_;                       // the last reading of the devices alone
  std::optional<InputBindings> readBindings_;  // the bindings it was read with; none before the first
  InputDevice lastDevice_ = InputDevice::Keyboard;
};

}  // namespace engine
