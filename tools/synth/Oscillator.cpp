/*
 * Turns a phase that runs from 0 to 1 into one waveform sample per call, so the calls must come in
 * playback order.
 */
#include "tools/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace synth {
namespace {

/// Smooths the jump of a waveform at phase 0 over one sample on each side.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

float Oscillator::Next(double frequency) {
  double dt = frequency / sampleRate_;
  double t = phase_;
  phase_ = std::fmod(phase_ + dt, 1.0);
  double v = 0;
  switch (wave_) {
    case Wave::Sine:
      v = std::sin(2 * std::numbers::pi * t);
      break;
    case Wave::Triangle:
      v = 1 - 4 * std::abs(t - 0.5);
      break;
    case Wave::Saw:
      v = 2 * t - 1 - PolyBlep(t, dt);
      break;
    case Wave::Square:
      // The square jumps twice a cycle: up at phase 0, softened directly, and down at 0.5, which
      // the half-cycle shift moves to 0.
      v = (t < 0.5 ? 1 : -1) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
      break;
  }
  return static_cast<float>(v);
}

}  // namespace synth
