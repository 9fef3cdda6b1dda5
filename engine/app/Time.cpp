/*
 * Advances the engine's tick clock and serves it to game code through static getters. BeginFrame
 * turns the frame's seconds into unscaled and scaled ticks and banks the scaled ones;
 * NextFixedStep is then called until it returns false, which also switches deltaTime and time back
 * from the fixed clock to the frame clock. Without a current TimeState the getters return neutral
 * defaults and SetTimeScale does nothing.
 */
#include "engine/app/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::int64_t TimeState::ToTicks(double seconds) {
  // Rounding makes 1/60 s exactly 60,000 ticks, although 1/60 has no exact binary value.
  return std::llround(seconds * kTicksPerSecond);
}

void TimeState::BeginFrame(double unscaledSeconds) {
  ++frameCount;
  unscaledDeltaTicks = std::max<std::int64_t>(0, ToTicks(unscaledSeconds));
  unscaledTicks += unscaledDeltaTicks;
  // With the default cap, a 2 s stall adds 2 s of unscaled time but at most 1/3 s before scaling.
  std::int64_t capped = std::min(unscaledDeltaTicks, ToTicks(maximumDeltaTime));
  // Carry the fraction so that an odd time scale does not drift over many frames.
  double scaled = static_cast<double>(capped) * std::max(0.0f, timeScale) + scaleRemainder_;
  // At time scale 0.5, a frame of 60,001 ticks gives 30,000 and carries 0.5; the next such frame
  // gives 30,001.
  deltaTicks = static_cast<std::int64_t>(std::floor(scaled));
  scaleRemainder_ = scaled - static_cast<double>(deltaTicks);
  scaledTicks += deltaTicks;
  fixedAccumulator_ += deltaTicks;
}

bool TimeState::NextFixedStep() {
  // At least one tick, as a step of zero would never drain the accumulator and the caller's loop
  // would not end.
  std::int64_t step = std::max<std::int64_t>(1, ToTicks(fixedDeltaTime));
  if (fixedAccumulator_ < step) {
    inFixedStep_ = false;
    return false;
  }
  fixedAccumulator_ -= step;
  fixedTicks += step;
  inFixedStep_ = true;
  return true;
}

namespace {
const TimeState* state() {
  return TimeState::current();
}
}  // namespace

float Time::deltaTime() {
  const TimeState* s = state();
  if (!s) return 0;
  return s->inFixedStep_ ? s->fixedDeltaTime : static_cast<float>(TimeState::ToSeconds(s->deltaTicks));
}
float Time::unscaledDeltaTime() {
  return state() ? static_cast<float>(TimeState::ToSeconds(state()->unscaledDeltaTicks)) : 0;
}
float Time::fixedDeltaTime() {
  return state() ? state()->fixedDeltaTime : 1.0f / 60.0f;
}
double Time::time() {
  const TimeState* s = state();
  if (!s) return 0;
  return TimeState::ToSeconds(s->inFixedStep_ ? s->fixedTicks : s->scaledTicks);
}
double Time::unscaledTime() {
  return state() ? TimeState::ToSeconds(state()->unscaledTicks) : 0;
}
float Time::timeScale() {
  return state() ? state()->timeScale : 1.0f;
}
void Time::SetTimeScale(float scale) {
  if (TimeState::current()) TimeState::current()->timeScale = std::max(0.0f, scale);
}
int Time::frameCount() {
  return state() ? state()->frameCount : 0;
}
std::int64_t Time::scaledTicks() {
  return state() ? state()->scaledTicks : 0;
}
std::int64_t Time::unscaledTicks() {
  return state() ? state()->unscaledTicks : 0;
}

}  // namespace engine
