// Frame time. The clock counts integer ticks (3,600,000 a second), so 120 steps of 1/60 s are exactly
// 2 s and timers compare exactly. `Time` reads the current engine's clock; `TimeState` is that clock.
#pragma once

#include <cstdint>

#include "engine/util/CurrentInstance.h"

namespace engine {

class TimeState {
 public:
  static constexpr std::int64_t kTicksPerSecond = 3'600'000;
  static std::int64_t ToTicks(double seconds);
  static double ToSeconds(std::int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

  TimeState() = default;
  TimeState(const TimeState&) = delete;
  TimeState& operator=(const TimeState&) = delete;
  static TimeState* current() { return CurrentInstance<TimeState>::get(); }

  /// Starts a frame of `unscaledSeconds` (clamped to maximumDeltaTime for scaled time).
  void BeginFrame(double unscaledSeconds);
  /// Takes the fixed steps due this frame, one at a time; true while another is due.
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

  float timeScale = 1.0f;
  float fixedDeltaTime = 1.0f / 60.0f;
  float maximumDeltaTime = 1.0f / 3.0f;

  std::int64_t scaledTicks = 0;
  std::int64_t unscaledTicks = 0;
  std::int64_t deltaTicks = 0;
  std::int64_t unscaledDeltaTicks = 0;
  std::int64_t fixedTicks = 0;
  int frameCount = 0;
  bool inFixedStep_ = false;

 private:
  CurrentInstance<TimeState> current_{this};
  double scaleRemainder_ = 0;
  std::int64_t fixedAccumulator_ = 0;
};

/// Read-only view of the current frame time, as game code uses it.
class Time {
 public:
  /// Seconds of scaled time this frame (the fixed step inside FixedUpdate).
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  /// Scaled seconds since start (inside FixedUpdate: the fixed clock).
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup() { return unscaledTime(); }
  static float timeScale();
  static void SetTimeScale(float scale);
  static int frameCount();
  static std::int64_t scaledTicks();
  static std::int64_t unscaledTicks();
};

}  // namespace engine
