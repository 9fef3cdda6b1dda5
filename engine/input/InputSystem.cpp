/*
 * Queues injected events and turns them into per-frame state. BeginFrame clears the old edges,
 * polls the source, sends the queue through Apply into the key, on-screen, pad and touch state,
 * then steps the keyboard axes and works out driving_. ReadDevices folds the bindings into one
 * DrivingInput, and a playing script is merged on top. An event injected after BeginFrame stays
 * unseen until the next one.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/app/Time.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Gathers the call operators of several lambdas into one object, so std::visit picks the handler
// by event type.
template <class... Fns>
struct Overloaded : Fns... {
  using Fns::operator()...;
};
// clang 14 (the fuzz builds) does not deduce aggregate template arguments without a guide.
template <class... Fns>
Overloaded(Fns...) -> Overloaded<Fns...>;

struct NamedAxis {
  std::string_view name;
  std::array<KeyCode, 2> negative;
  std::array<KeyCode, 2> positive;
  GamepadAxis stick;
};

// keyboardAxes_ runs parallel to this table and has its size of 2 fixed in the header, so another
// axis needs a slot there too.
constexpr std::array<NamedAxis, 2> kNamedAxes{{
    {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}, GamepadAxis::LeftX},
    {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}, GamepadAxis::LeftY},
}};

/// A stick counts as used only when pushed well past its dead zone, so drift cannot switch devices.
constexpr float kStickUseThreshold = 0.5f;

// Mouse buttons live in the key table, but Apply counts them as Touch when it records the last
// device.
bool IsMouseKey(KeyCode key) {
  return key == KeyCode::Mouse0 || key == KeyCode::Mouse1 || key == KeyCode::Mouse2;
}

/// −1, 0 or 1 from the axis's keys (both sides held cancel out).
float KeyDirection(const NamedAxis& axis, const ButtonStates<kKeyCodeCount>& keys) {
  auto held = [&](const std::array<KeyCode, 2>& side) {
    return std::any_of(side.begin(), side.end(),
                       [&](KeyCode k) { return keys.held(static_cast<std::size_t>(k)); });
  };
  return static_cast<float>(held(axis.positive)) - static_cast<float>(held(axis.negative));
}

// On a tie the first argument wins, which is the keyboard in both axis getters.
float Stronger(float a, float b) {
  return std::abs(b) > std::abs(a) ? b : a;
}

}  // namespace

InputSystem::InputSystem(Engine& engine, std::unique_ptr<InputSource> source)
    : engine_(engine), source_(std::move(source)) {
  // Joins the loop only once every member is built.
  engine_.AddSystem(*this);
}

InputSystem::~InputSystem() {
  // The destructor body runs before members are destroyed, so the system leaves the loop while
  // still whole.
  engine_.RemoveSystem(*this);
}

void InputSystem::InjectKey(KeyCode key, bool down) {
  queue_.emplace_back(KeyEvent{key, down});
}
void InputSystem::InjectPointer(Vector2 position, bool down) {
  queue_.emplace_back(PointerEvent{position, down});
}
void InputSystem::InjectControllerConnected(int pad, bool connected) {
  queue_.emplace_back(PadConnection{pad, connected});
}
void InputSystem::InjectControllerButton(int pad, GamepadButton button, bool down) {
  queue_.emplace_back(PadButton{pad, button, down});
}
void InputSystem::InjectControllerAxis(int pad, GamepadAxis axis, float value) {
  queue_.emplace_back(PadAxis{pad, axis, value});
}
void InputSystem::InjectReleaseAll() {
  queue_.emplace_back(ReleaseAll{});
}
void InputSystem::SetVirtualButton(DrivingAction action, bool pressed) {
  queue_.emplace_back(VirtualButton{action, pressed});
}

void InputSystem::PlayScript(InputScript script) {
  script_ = std::move(script);
  // Zero point of the script's clock: started at tick 500, a frame at tick 750 asks Advance for
  // 250.
  scriptStartTicks_ = Time::unscaledTicks();
}

void InputSystem::BeginFrame() {
  // Edges have to be cleared before any event is applied, or this frame's presses would be wiped
  // with the old ones.
  keys_.BeginFrame();
  virtual_.BeginFrame();
  pads_.BeginFrame();
  if (source_) source_->Poll(*this);
  // Taken after Poll, so what the source just injected is applied this frame, behind events queued
  // since the last one.
  std::vector<Event> events = std::exchange(queue_, {});
  for (const Event& e : events) Apply(e);
  touches_.EndFrameEvents();

  // The axes step on every frame, with or without events, because an eased value keeps moving
  // while the keys stay still.
  float dt = Time::unscaledDeltaTime();
  for (std::size_t i = 0; i < kNamedAxes.size(); ++i)
    keyboardAxes_[i].Step(KeyDirection(kNamedAxes[i], keys_), dt);

  // With no event since the last read, no pad (whose dead zones may be changed between events) and the
  // same bindings, every action holds as it did then: the devices read the same, less that frame's presses.
  const bool rebound = !readBindings_ || bindings != *readBindings_;
  // bindings is public and can change without notice, so a copy is kept to compare against. The
  // first frame has no copy and therefore always reads the devices.
  if (rebound) readBindings_ = bindings;
  if (rebound || !events.empty() || pads_.count() > 0) {
    devices_ = ReadDevices();
  } else {
    devices_.enterExit = devices_.pause = false;
  }
  // The script is merged into driving_ and not into devices_; otherwise its input would linger in
  // the cached reading after StopScript.
  driving_ = devices_;
  if (script_)
    driving_ = DrivingInput::Merge(driving_, script_->Advance(Time::unscaledTicks() - scriptStartTicks_));
}

void InputSystem::Apply(const Event& event) {
  std::visit(
      Overloaded{
          [&](const KeyEvent& e) {
            keys_.Set(Index(e.key), e.down);
            if (e.down) lastDevice_ = IsMouseKey(e.key) ? InputDevice::Touch : InputDevice::Keyboard;
          },
          [&](const PointerEvent& e) {
            // Tested before Mouse0 is updated below, so only the start of a press counts. A
            // pointer dragged while held does not take lastDevice_ back from a pad.
            if (e.down && !GetKey(KeyCode::Mouse0)) lastDevice_ = InputDevice::Touch;
            touches_.Pointer(e.position, e.down);
            keys_.Set(Index(KeyCode::Mouse0), e.down);
          },
          [&](const PadConnection& e) { e.connected ? pads_.Connect(e.pad) : pads_.Disconnect(e.pad); },
          [&](const PadButton& e) {
            pads_.SetButton(e.pad, e.button, e.down);
            if (e.down) lastDevice_ = InputDevice::Gamepad;
          },
          [&](const PadAxis& e) {
            pads_.SetAxis(e.pad, e.axis, e.value);
            // Triggers go through the stick dead zone here as well. At the default 0.2, raw 0.7
            // gives 0.625 and switches the device, while raw 0.5 gives 0.375 and does not.
            if (std::abs(Gamepads::ApplyDeadZone(e.value, pads_.stickDeadZone)) >= kStickUseThreshold) {
              lastDevice_ = InputDevice::Gamepad;
            }
          },
          [&](const VirtualButton& e) {
            virtual_.Set(Index(e.action), e.down);
            if (e.down) lastDevice_ = InputDevice::Touch;
          },
          [&](const ReleaseAll&) {
            keys_.ReleaseAll();
            virtual_.ReleaseAll();
            pads_.ReleaseAll();
            // The pointer is lifted where it last was. lastDevice_ stays as it is, and a playing
            // script carries on.
            touches_.Pointer(touches_.position(), false);
          },
      },
      event);
}

float InputSystem::ActionValue(DrivingAction action) const {
  const InputBindings::Action& b = bindings[action];
  bool held =
      virtual_.held(Index(action)) ||
      std::any_of(b.keys.begin(), b.keys.end(), [&](KeyCode k) { return GetKey(k); }) ||
      std::any_of(b.buttons.begin(), b.buttons.end(), [&](GamepadButton g) { return pads_.GetButton(g); });
  float value = held ? 1.0f : 0.0f;
  // An axis can only raise the value: a trigger at 0.4 gives 0.4, or 1 with a bound key held. The
  // wrong half of a stick is negative and loses to the 0 or 1 already there.
  for (const AxisHalf& half : b.axes) value = std::max(value, half.sign * pads_.GetAxis(half.axis));
  return value;
}

bool InputSystem::ActionEdge(DrivingAction action) const {
  const InputBindings::Action& b = bindings[action];
  // Catches a tap pressed and released within one frame, which ActionValue reads as not held. Axes
  // have no edges here; ReadDevices derives theirs.
  return virtual_.pressed(Index(action)) ||
         std::any_of(b.keys.begin(), b.keys.end(), [&](KeyCode k) { return GetKeyDown(k); }) ||
         std::any_of(b.buttons.begin(), b.buttons.end(),
                     [&](GamepadButton g) { return pads_.GetButtonDown(g); });
}

DrivingInput InputSystem::ReadDevices() {
  std::array<float, kDrivingActionCount> value{};
  std::bitset<kDrivingActionCount> pressed;
  for (std::size_t i = 0; i < kDrivingActionCount; ++i) {
    auto action = static_cast<DrivingAction>(i);
    value[i] = ActionValue(action);
    bool held = value[i] >= 0.5f;
    // A held axis presses once when it crosses half way; keys and buttons also press on a sub-frame tap.
    pressed[i] = (held && !actionHeld_[i]) || ActionEdge(action);
    // Remembered for the next read: an axis going 0.4, 0.6, 0.7 presses only at 0.6. A second call
    // in the same frame would miss that press.
    actionHeld_[i] = held;
  }
  using enum DrivingAction;
  auto v = [&](DrivingAction a) { return value[Index(a)]; };
  // The values follow the member order of DrivingInput. Opposite actions subtract, so throttle 1
  // with reverse 0.3 gives 0.7.
  return {std::clamp(v(Throttle) - v(Reverse), -1.0f, 1.0f),
          std::clamp(v(SteerRight) - v(SteerLeft), -1.0f, 1.0f),
          v(Brake),
          v(Boost) >= 0.5f,
          pressed[Index(EnterExit)],
          pressed[Index(Pause)]};
}

std::optional<std::size_t> InputSystem::AxisIndex(std::string_view name) {
  for (std::size_t i = 0; i < kNamedAxes.size(); ++i) {
    // The match is exact and case-sensitive; a miss logs an error on each call.
    if (kNamedAxes[i].name == name) return i;
  }
  Debug::LogError("Input axis " + std::string(name) + " is not set up");
  return std::nullopt;
}

float InputSystem::GetAxis(std::string_view name) const {
  std::optional<std::size_t> i = AxisIndex(name);
  if (!i) return 0;
  return Stronger(keyboardAxes_[*i].value(), pads_.GetAxis(kNamedAxes[*i].stick));
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  std::optional<std::size_t> i = AxisIndex(name);
  if (!i) return 0;
  // Only the keys differ from GetAxis; the stick is dead-zoned in both. With a key eased to 0.3
  // and the stick at −0.5, GetAxis gives −0.5, but here the key counts as 1 and wins.
  return Stronger(KeyDirection(kNamedAxes[*i], keys_), pads_.GetAxis(kNamedAxes[*i].stick));
}

}  // namespace engine
