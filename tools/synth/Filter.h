// A state-variable filter (the trapezoidal form, stable under fast cutoff sweeps) giving low-, band- and
// high-pass outputs of one input at once.
#pragma once

namespace synth {

class Filter {
 public:
  struct Output {
    float low, band, high;
  };

  Filter(int sampleRate, double cutoff, double q = 0.707) : sampleRate_(sampleRate) { Set(cutoff, q); }

  void Set(double cutoff, double q);
  Output Process(float input);

 private:
  int sampleRate_;
  double k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace synth
