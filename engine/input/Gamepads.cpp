/*
 * Stores each pad's buttons and raw axes under its id and answers queries by scanning the whole
 * map. The dead zone is applied on reading, not on storing, so a change to stickDeadZone or
 * triggerDeadZone shows in the next GetAxis without a new event. BeginFrame has to run before a
 * frame's SetButton calls, because it wipes the edges they record.
 */
#include "engine/input/Gamepads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::size_t Index(auto control) {
  return static_cast<std::size_t>(control);
}

bool IsTrigger(GamepadAxis axis) {
  return axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
}

}  // namespace

float Gamepads::ApplyDeadZone(float raw, float deadZone) {
  float magnitude = std::min(std::abs(raw), 1.0f);
  if (magnitude <= deadZone) return 0;
  // With a dead zone of 0.2, raw 0.6 gives 0.4 / 0.8 = 0.5 and raw −0.6 gives −0.5.
  return std::copysign((magnitude - deadZone) / (1 - deadZone), raw);
}

void Gamepads::BeginFrame() {
  for (auto& [id, pad] : pads_) pad.buttons.BeginFrame();
}

void Gamepads::Connect(int pad) {
  // A repeated connect leaves the existing entry alone, so its held buttons and axes survive.
  pads_.try_emplace(pad);
}

void Gamepads::Disconnect(int pad) {
  pads_.erase(pad);
}

void Gamepads::SetButton(int pad, GamepadButton button, bool held) {
  pads_[pad].buttons.Set(Index(button), held);
}

void Gamepads::SetAxis(int pad, GamepadAxis axis, float raw) {
  float low = IsTrigger(axis) ? 0.0f : -1.0f;
  // NaN would pass through clamp, so a non-finite reading is stored as rest.
  pads_[pad].axes[Index(axis)] = std::isfinite(raw) ? std::clamp(raw, low, 1.0f) : 0.0f;
}

void Gamepads::ReleaseAll() {
  for (auto& [id, pad] : pads_) {
    pad.buttons.ReleaseAll();
    pad.axes.fill(0);
  }
}

template <class Fn>
bool Gamepads::AnyPad(Fn&& fn) const {
  return std::any_of(pads_.begin(), pads_.end(), [&](const auto& entry) { return fn(entry.second); });
}

bool Gamepads::GetButton(GamepadButton button) const {
  return AnyPad([&](const Pad& p) { return p.buttons.held(Index(button)); });
}

bool Gamepads::GetButtonDown(GamepadButton button) const {
  // A press on one pad counts even while another pad already holds the same button.
  return AnyPad([&](const Pad& p) { return p.buttons.pressed(Index(button)); });
}

bool Gamepads::GetButtonUp(GamepadButton button) const {
  return AnyPad([&](const Pad& p) { return p.buttons.released(Index(button)); });
}

float Gamepads::GetAxis(GamepadAxis axis) const {
  float deadZone = IsTrigger(axis) ? triggerDeadZone : stickDeadZone;
  float best = 0;
  for (const auto& [id, pad] : pads_) {
    float v = ApplyDeadZone(pad.axes[Index(axis)], deadZone);
    // On equal opposite pulls the lower pad id wins: 0.5 on pad 0 and −0.5 on pad 1 read 0.5.
    if (std::abs(v) > std::abs(best)) best = v;
  }
  return best;
}

}  // namespace engine
