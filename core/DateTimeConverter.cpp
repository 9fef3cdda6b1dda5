/*
 * Turns date text into a local DateTime, and a point in time into countdown text. Parse trims the
 * text and hands one Cursor to the date reader and then, if text remains, to the time reader, each
 * continuing where the last stopped. A failure of either fails the whole parse, and ToDateTime
 * then answers its fallback.
 */
#include "core/DateTimeConverter.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>

namespace Base::DateTimeConverter {
namespace {

using namespace std::chrono;

// Reads forward through a text it does not own, so that text must outlive it. A failed Eat leaves
// the position alone, but a failed Digits keeps the digits it consumed, so a caller wanting
// another attempt must rewind.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  std::size_t pos() const { return pos_; }
  void Rewind(std::size_t pos) { pos_ = pos; }
  bool Eat(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  /// Reads `minCount` to `maxCount` decimal digits; `count` receives how many were read.
  std::optional<int> Digits(int minCount, int maxCount, int* count = nullptr) {
    int value = 0;
    int n = 0;
    // Stops at maxCount even if more digits follow, leaving them for the next read. Callers here
    // ask for seven at most, so the value fits an int.
    while (n < maxCount && !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
      ++n;
    }
    if (count != nullptr) *count = n;
    if (n < minCount) return std::nullopt;
    return value;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<year_month_day> ToDate(std::optional<int> y, std::optional<int> m, std::optional<int> d) {
  if (!y || !m || !d) return std::nullopt;
  year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
  // ok() checks the day against the month and leap years, so 2023-02-29 is refused while
  // 2024-02-29 passes.
  return date.ok() ? std::optional(date) : std::nullopt;
}

std::optional<year_month_day> ParseIsoDate(Cursor& in) {
  auto y = in.Digits(4, 4);
  if (!y || !in.Eat('-')) return std::nullopt;
  auto m = in.Digits(1, 2);
  if (!m || !in.Eat('-')) return std::nullopt;
  return ToDate(y, m, in.Digits(1, 2));
}

std::optional<year_month_day> ParseSlashDate(Cursor& in) {
  auto m = in.Digits(1, 2);
  if (!m || !in.Eat('/')) return std::nullopt;
  auto d = in.Digits(1, 2);
  if (!d || !in.Eat('/')) return std::nullopt;
  return ToDate(in.Digits(4, 4), m, d);
}

std::optional<year_month_day> ParseDate(Cursor& in) {
  const std::size_t start = in.pos();
  if (auto date = ParseIsoDate(in)) return date;
  // For 12/25/2024 the ISO attempt has consumed the 12 before failing, so the slash form must
  // start again at the month.
  in.Rewind(start);
  return ParseSlashDate(in);
}

std::optional<milliseconds> ParseTime(Cursor& in) {
  auto h = in.Digits(1, 2);
  if (!h || *h > 23 || !in.Eat(':')) return std::nullopt;
  auto m = in.Digits(2, 2);
  if (!m || *m > 59) return std::nullopt;
  int s = 0;
  int ms = 0;
  if (in.Eat(':')) {
    auto sec = in.Digits(2, 2);
    if (!sec || *sec > 59) return std::nullopt;
    s = *sec;
    if (in.Eat('.')) {
      int count = 0;
      auto fraction = in.Digits(1, 3, &count);
      if (!fraction) return std::nullopt;
      // Scales by the digits read, not by the value: .5 gives 500 ms, .05 gives 50 ms and .123
      // gives 123 ms.
      ms = *fraction * (count == 1 ? 100 : count == 2 ? 10 : 1);
      in.Digits(0, 7);  // finer digits than milliseconds are dropped
    }
  }
  return hours(*h) + minutes(*m) + seconds(s) + milliseconds(ms);
}

std::optional<engine::DateTime> Parse(std::string_view text) {
  Cursor in(Trim(text));
  auto date = ParseDate(in);
  if (!date) return std::nullopt;
  milliseconds timeOfDay{0};
  if (!in.AtEnd()) {
    if (!in.Eat(' ') && !in.Eat('T')) return std::nullopt;
    auto time = ParseTime(in);
    // Text left over after the time fails the parse, so "2024-01-02 10:30x" is refused.
    if (!time || !in.AtEnd()) return std::nullopt;
    timeOfDay = *time;
  }
  return engine::DateTime{local_days{*date}.time_since_epoch() + timeOfDay};
}

}  // namespace

engine::DateTime ToDateTime(std::string_view text) {
  static const engine::DateTime kFallback{local_days{year{1999} / January / 1}.time_since_epoch()};
  return Parse(text).value_or(kFallback);
}

std::string ToCountDown(engine::DateTime pointTime) {
  const milliseconds left = pointTime - engine::Clock::Current().Now();
  if (left <= milliseconds::zero()) return "";
  // The cast truncates, so 59.9 seconds left shows 00:59 and the last fraction of a second shows
  // 00:00.
  const hh_mm_ss<seconds> parts{duration_cast<seconds>(left)};
  const auto mm = parts.minutes().count();
  const auto ss = parts.seconds().count();
  if (left < hours(1)) return fmt::format("{:02}:{:02}", mm, ss);
  return fmt::format("{:02}:{:02}:{:02}", parts.hours().count() % 24, mm, ss);
}

}  // namespace Base::DateTimeConverter
