/*
 * Drains SDL's event queue on each Poll and passes what it finds to the InputSystem, after the
 * helpers in the anonymous namespace have translated SDL scancodes, buttons, axes and coordinates
 * into engine terms. Inputs without an engine counterpart become nullopt and are dropped. Quit and
 * focus changes go to the Engine instead. The list of opened controller ids ties hot-plug events
 * to the handles that removal or the destructor must close.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// The constructor and destructor share this mask because SDL counts subsystem starts, so each
// start needs a quit for the same set.
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// Maps the physical key rather than the character it types; nullopt marks a key the engine has no
// code for.
std::optional<KeyCode> ToKeyCode(SDL_Scancode s) {
  // Works only while both enums keep the run in the same order without gaps: SDL_SCANCODE_C is 2
  // past SDL_SCANCODE_A, so it gives KeyCode::A + 2, which is KeyCode::C.
  auto offset = [](SDL_Scancode from, SDL_Scancode first, KeyCode base) {
    return static_cast<KeyCode>(static_cast<int>(base) + (from - first));
  };
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return offset(s, SDL_SCANCODE_A, KeyCode::A);
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return offset(s, SDL_SCANCODE_1, KeyCode::Alpha1);
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return offset(s, SDL_SCANCODE_F1, KeyCode::F1);
  switch (s) {
    // SDL places 0 after 9 while KeyCode places Alpha0 before Alpha1, so zero cannot join the
    // offset run above.
    case SDL_SCANCODE_0:
      return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
      return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
      return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
      return KeyCode::RightAlt;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    default:
      return std::nullopt;
  }
}

// Names face buttons by where they sit in SDL's layout, so game code does not depend on the
// letters printed on the pad.
std::optional<GamepadButton> ToButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    default:
      return std::nullopt;
  }
}

std::optional<GamepadAxis> ToAxis(Uint8 a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

/// SDL reads sticks down-positive; game code expects up-positive.
float AxisValue(GamepadAxis axis, Sint16 raw) {
  // The Sint16 range is lopsided: -32768 / 32767 falls just below -1, so the low end is clamped;
  // the high end reaches exactly 1.
  float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
  // Only the two vertical stick axes flip; horizontal axes and triggers keep SDL's sign.
  return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -v : v;
}

/// SDL counts pixels from the top of the window; game code from the bottom.
Vector2 ScreenPosition(Uint32 windowId, Sint32 x, Sint32 y) {
  // The flip needs the height of the window the event came from: with a height of 720, y = 20
  // becomes 700.
  int height = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, nullptr, &height);
  return {static_cast<float>(x), static_cast<float>(height - y)};
}

}  // namespace

SdlInputSource::SdlInputSource(Engine& engine) : engine_(engine) {
  // Remembered so that Poll does nothing after a failed start and the destructor does not quit
  // subsystems that never started.
  started_ = SDL_InitSubSystem(kSubsystems) == 0;
  if (!started_) Debug::LogError(std::string("Input: SDL events unavailable: ") + SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
  // Controllers are closed before the subsystem that owns them shuts down.
  for (int id : controllers_) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  if (started_) SDL_QuitSubSystem(kSubsystems);
}

// Empties the whole queue in one call, so several events for the same key or pad can reach the
// InputSystem in one poll, in the order SDL queued them.
void SdlInputSource::Poll(InputSystem& input) {
  if (!started_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine_.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Releases everything before pausing, so a key held while the window loses focus does
          // not stay down through the pause.
          input.InjectReleaseAll();
          engine_.SetPaused(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          engine_.SetPaused(false);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat sends further key-downs for a held key; dropping them leaves one press and
        // one release.
        if (e.key.repeat) break;
        if (auto key = ToKeyCode(e.key.keysym.scancode)) input.InjectKey(*key, e.type == SDL_KEYDOWN);
        break;
      case SDL_MOUSEMOTION:
        // The motion event carries the button mask, so a drag reports the left button as still
        // down along with each new position.
        input.InjectPointer(ScreenPosition(e.motion.windowID, e.motion.x, e.motion.y),
                            (e.motion.state & SDL_BUTTON_LMASK) != 0);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // The left button travels with its position as the pointer, while right and middle are
        // injected as plain keys without one.
        if (e.button.button == SDL_BUTTON_LEFT) {
          input.InjectPointer(ScreenPosition(e.button.windowID, e.button.x, e.button.y), down);
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
          input.InjectKey(KeyCode::Mouse1, down);
        } else if (e.button.button == SDL_BUTTON_MIDDLE) {
          input.InjectKey(KeyCode::Mouse2, down);
        }
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        // `which` is a device index here; every later event names the instance id.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
          int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
          // Opening a pad that is already open raises SDL's reference count, so a repeated added
          // event closes the extra handle again and announces nothing.
          if (std::find(controllers_.begin(), controllers_.end(), id) == controllers_.end()) {
            controllers_.push_back(id);
            input.InjectControllerConnected(id, true);
          } else {
            SDL_GameControllerClose(pad);
          }
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        // Only ids in the list are closed and erased, but the disconnect below is reported for any
        // removed id.
        if (auto it = std::find(controllers_.begin(), controllers_.end(), e.cdevice.which);
            it != controllers_.end()) {
          SDL_GameControllerClose(SDL_GameControllerFromInstanceID(*it));
          controllers_.erase(it);
        }
        input.InjectControllerConnected(e.cdevice.which, false);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto button = ToButton(e.cbutton.button)) {
          input.InjectControllerButton(e.cbutton.which, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (auto axis = ToAxis(e.caxis.axis)) {
          input.InjectControllerAxis(e.caxis.which, *axis, AxisValue(*axis, e.caxis.value));
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
