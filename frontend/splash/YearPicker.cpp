/*
 * Sorts ages by inclusive bounds and reads the local year; ConfirmOffered builds on Judge, so 50
 * to 59 is accepted yet gets no confirm button.
 */
#include "frontend/splash/YearPicker.h"

#include <chrono>

namespace Base {

YearPicker::Verdict YearPicker::Judge(std::int32_t age) {
  if (age < kMinAge) return Verdict::TooYoung;
  if (age > kMaxAge) return Verdict::TooOld;
  return Verdict::Accepted;
}

bool YearPicker::ConfirmOffered(std::int32_t age) {
  return Judge(age) == Verdict::Accepted && age <= kMaxConfirmAge;
}

std::int32_t YearPicker::CurrentYear() {
  // year_month_day is built from whole days, so the time of day is floored away first.
  const auto day = std::chrono::floor<std::chrono::days>(engine::Clock::LocalNow());
  return static_cast<int>(std::chrono::year_month_day{day}.year());
}

}  // namespace Base
