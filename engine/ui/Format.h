// Number, time and composite formatting as the game's texts are written, in the invariant culture.
//
// Numbers take the .NET custom patterns ('0' digit, '#' optional digit, '.' decimal point, ',' between
// digits for thousands groups, '%' ×100, '\' escape, quoted literals, anything else literal: "#0",
// "0.00", "000", "#,##0") and the standard ones N<n>, F<n>, D<n>, G ("" is G). Rounding is half away
// from zero on the decimal digits a .NET runtime of the classic kind works from: 15 significant digits
// for a double, 7 for a float, exact for integers. So 2.5 → "#0" → "3", 0.125 → "0.00" → "0.13" and
// 2.675 → "0.00" → "2.68" (printf would say 2.67). A value that rounds to zero loses its minus sign.
// One section only (no ';'); a ',' next to the decimal point does not scale.
//
// Times take seconds and the .NET TimeSpan custom patterns: d (days), h/hh (hours of the day), m/mm,
// s/ss, f…fffffff (fraction, truncated), F… (the same without trailing zeros), '\' escapes and quoted
// literals. The seconds are first rounded to whole milliseconds, as TimeSpan.FromSeconds does; the sign
// is ignored. Unlike .NET, ':', '.', '-', '/' and spaces need no escape ("hh:mm:ss" works).
//
// Composite formats are "{index[,alignment][:format]}" with "{{" and "}}" for braces.
// A malformed pattern is logged and gives a best-effort text rather than throwing. Patterns come from
// data files, so alignments and standard precisions (N<n>, F<n>, D<n>, G<n>) are held to 64: a larger
// one is logged and taken as 64.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine::ui {

class Format {
 public:
  static std::string Number(double value, std::string_view format);
  static std::string Number(float value, std::string_view format);
  template <std::integral I>
  static std::string Number(I value, std::string_view format) {
    return Integer(static_cast<long long>(value), format);
  }
  static std::string Time(double seconds, std::string_view format);

  /// One argument of a composite format: a text or a number.
  class Arg {
   public:
    Arg(std::string_view s) : value_(std::string(s)) {}  // NOLINT: implicit by design
    Arg(const char* s) : value_(std::string(s)) {}       // NOLINT
    Arg(const std::string& s) : value_(s) {}             // NOLINT
    Arg(double v) : value_(v) {}                         // NOLINT
    Arg(float v) : value_(v) {}                          // NOLINT
    template <std::integral I>
    Arg(I v) : value_(static_cast<long long>(v)) {}  // NOLINT
    std::string Render(std::string_view format) const;

   private:
    std::variant<std::string, long long, double, float> value_;
  };
  static std::string Composite(std::string_view format, std::initializer_list<Arg> args);

 private:
  static std::string Integer(long long value, std::string_view format);
};

}  // namespace engine::ui
