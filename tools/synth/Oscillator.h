// A tone generator; saw and square are band-limited (polyBLEP) so that high notes do not alias at the
// low sample rate the game's sounds use.
#pragma once

#include <numbers>

namespace synth {

inline constexpr double kTwoPi = 2 * std::numbers::pi;

class Oscillator {
 public:
  enum class Wave { Sine, Triangle, Saw, Square };

  Oscillator(Wave wave, int sampleRate) : wave_(wave), sampleRate_(sampleRate) {}

  /// The next sample (−1..1) at `frequency` Hz.
  float Next(double frequency);

 private:
  Wave wave_;
  int sampleRate_;
  double phase_ = 0;  // 0..1
};

}  // namespace synth
