/*
 * Filters one sample at a time; Set replaces the coefficients but keeps the running state, so the
 * cutoff can move mid-sound.
 */
#include "tools/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void Filter::Set(double cutoff, double q) {
  // The tangent blows up at half the sample rate, hence the limit: 21600 Hz at 48000.
  double g = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * sampleRate_) / sampleRate_);
  k_ = 1 / q;
  a1_ = 1 / (1 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Filter::Output Filter::Process(float input) {
  double v3 = input - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - k_ * v1 - v2)};
}

}  // namespace synth
