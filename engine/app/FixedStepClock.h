// Turns wall-clock time into whole fixed steps for a real-time runner, so that game time follows the
// wall clock whatever the frame rate: a slow frame is caught up by several steps before the next draw.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class FixedStepClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  /// Steps of 1/`stepsPerSecond` s, at most `maxStepsPerFrame` at a time.
  FixedStepClock(int stepsPerSecond, int maxStepsPerFrame);

  /// Starts counting at `now`, with the first step due at once.
  void Start(TimePoint now);
  /// The steps due at `now`, taken from the time accumulated since the last call. Beyond
  /// `maxStepsPerFrame` the rest is dropped: after a stall the game slows down instead of racing.
  int Advance(TimePoint now);
  /// When the next step falls due, to sleep until.
  TimePoint nextDue() const;

 private:
  // Time is counted in nanoseconds × steps per second, where a step is exactly 10^9 units: 1/60 s
  // steps add up without rounding.
  static constexpr std::int64_t kUnitsPerStep = 1'000'000'000;

  int stepsPerSecond_;
  int maxStepsPerFrame_;
  TimePoint last_{};
  std::int64_t accumulated_ = 0;
};

}  // namespace engine
