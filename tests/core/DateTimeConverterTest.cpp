/*
 * Checks the conversion of text to a date and time, and of an end time to a countdown text.
 * Parsing is table driven: readable forms must give the exact value, and unreadable text must give
 * one fixed fallback date instead of an error. The countdown cases run on the engine fixture
 * because the time left is measured against its clock.
 */
#include "core/DateTimeConverter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

using namespace std::chrono;

engine::DateTime At(year_month_day date, milliseconds timeOfDay = {}) {
  return engine::DateTime{local_days{date}.time_since_epoch() + timeOfDay};
}

TEST(DateTimeConverter, ToDateTimeReadsTheUsualForms) {
  const std::pair<std::string, engine::DateTime> cases[] = {
      {"2026-06-01 12:30:45", At(2026y / June / 1, 12h + 30min + 45s)},
      {"2026-06-01T08:05:00", At(2026y / June / 1, 8h + 5min)},
      {"06/01/2026 23:59:59", At(2026y / June / 1, 23h + 59min + 59s)},
      {"6/1/2026", At(2026y / June / 1)},
      {"2026-06-01", At(2026y / June / 1)},
      {"2024-02-29 7:15", At(2024y / February / 29, 7h + 15min)},
      {"2026-06-01 12:30:45.25", At(2026y / June / 1, 12h + 30min + 45s + 250ms)},
      {"  2026-06-01 00:00:01 ", At(2026y / June / 1, 1s)},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DateTimeConverter::ToDateTime(text), expected) << text;
}

TEST(DateTimeConverter, ToDateTimeFallsBackToTheFirstOf1999) {
  const engine::DateTime fallback = At(1999y / January / 1);
  // Well-formed text with an impossible value fails too: 13/01/2026 is refused because the slash
  // form puts the month first.
  const char* cases[] = {
      "",
      "not a date",
      "2026-02-30",
      "2026-13-01",
      "13/01/2026",
      "2026-06-01 24:00:00",
      "2026-06-01 12:60",
      "2026-06-01X12:00:00",
      "2026-06-01 12:00:00 UTC",
      "26-06-01",
  };
  for (const char* text : cases) EXPECT_EQ(DateTimeConverter::ToDateTime(text), fallback) << text;
}

using DateTimeConverterClockTest = testing_support::EngineFixture;

TEST_F(DateTimeConverterClockTest, ToCountDownShowsTheTimeLeft) {
  // Fractions of a second are cut, so 89.999 s shows 01:29, and whole days drop out, so 25 h shows
  // 01:00:00. One millisecond left still gives 00:00, while zero or less gives an empty text.
  const std::pair<milliseconds, std::string> cases[] = {
      {90s, "01:30"},
      {89s + 999ms, "01:29"},
      {59min + 59s, "59:59"},
      {1h, "01:00:00"},
      {3h + 4min + 5s, "03:04:05"},
      {25h, "01:00:00"},
      {1ms, "00:00"},
      {0s, ""},
      {-5s, ""},
  };
  for (const auto& [left, expected] : cases) {
    EXPECT_EQ(DateTimeConverter::ToCountDown(clock().Now() + left), expected) << left.count() << " ms";
  }
}

}  // namespace
}  // namespace Base
