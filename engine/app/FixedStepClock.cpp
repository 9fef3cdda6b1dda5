/*
 * Scales elapsed steady-clock time by the step rate, accumulates it and pays it out as whole
 * steps. Start must come before the first Advance, since it sets the instant that elapsed time is
 * measured from. nextDue works from the remainder that Advance leaves behind.
 */
#include "engine/app/FixedStepClock.h"

#include <algorithm>
#include <cstdint>

namespace engine {

FixedStepClock::FixedStepClock(int stepsPerSecond, int maxStepsPerFrame)
    : stepsPerSecond_(std::max(stepsPerSecond, 1)), maxStepsPerFrame_(std::max(maxStepsPerFrame, 1)) {}

void FixedStepClock::Start(TimePoint now) {
  last_ = now;
  accumulated_ = kUnitsPerStep;
}

int FixedStepClock::Advance(TimePoint now) {
  const auto passed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last_).count();
  last_ = now;
  accumulated_ += std::max<std::int64_t>(passed, 0) * stepsPerSecond_;
  const std::int64_t due = accumulated_ / kUnitsPerStep;
  if (due > maxStepsPerFrame_) {
    // Only the fraction of a step survives: with a limit of 5 and 7.4 steps accumulated, 5 are
    // returned, 0.4 stays and 2 are lost.
    accumulated_ %= kUnitsPerStep;
    return maxStepsPerFrame_;
  }
  accumulated_ -= due * kUnitsPerStep;
  return static_cast<int>(due);
}

FixedStepClock::TimePoint FixedStepClock::nextDue() const {
  const std::int64_t missing = std::max<std::int64_t>(kUnitsPerStep - accumulated_, 0);
  // Rounded up, so a sleep until then always finds the step due.
  const std::int64_t nanoseconds = (missing + stepsPerSecond_ - 1) / stepsPerSecond_;
  return last_ + std::chrono::duration_cast<TimePoint::duration>(std::chrono::nanoseconds(nanoseconds));
}

}  // namespace engine
