// Local date and time for game code (countdowns to a moment, daily rewards). Tests and headless runs
// install a ManualClock so that dates are fixed and advance only when told.
#pragma once

#include <chrono>

namespace engine {

/// Wall-clock date and time in the local zone, to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;

  /// The installed clock (the system clock unless one was installed).
  static const Clock& Current();
  /// Installs `clock` (not owned; nullptr restores the system clock).
  static void Install(const Clock* clock);
  static DateTime LocalNow() { return Current().Now(); }
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime now) : now_(now) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }
  void Advance(std::chrono::milliseconds by) { now_ += by; }

 private:
  DateTime now_;
};

}  // namespace engine
