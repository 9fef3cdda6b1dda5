/*
 * Supplies the current local time through a replaceable clock, falling back to the system's.
 */
#include "engine/app/Clock.h"

#include <ctime>

namespace engine {
namespace {
const Clock* installed = nullptr;
}  // namespace

const Clock& Clock::Current() {
  static const SystemClock system;
  return installed ? *installed : system;
}

void Clock::Install(const Clock* clock) {
  installed = clock;
}

DateTime SystemClock::Now() const {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto sinceEpoch = duration_cast<milliseconds>(now.time_since_epoch());
  // Shifts UTC by the zone's offset at that moment: 12:00 UTC with 3600 seconds becomes 13:00
  // local.
  return DateTime{sinceEpoch + seconds(local.tm_gmtoff)};
}

}  // namespace engine
