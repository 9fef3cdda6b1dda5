/*
 * Reads a configuration text as an integer, a number or a boolean. Each reading first answers zero
 * or false for a StaticValue, then trims the text and must account for all that remains; otherwise
 * Malformed throws. So a stored empty text throws, while an unknown key does not.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "sdk/Redact.h"

namespace sdk::remoteconfig {
namespace {

std::string_view Trimmed(std::string_view s) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

[[noreturn]] void Malformed(const std::string& text, const char* type) {
  throw ValueFormatError("'" + LoggedValue(text) + "' is not " + type);
}

// from_chars takes no leading '+'; the service's readings do.
std::string_view WithoutPlus(std::string_view s) {
  // A lone "+" and the starts "+-" and "++" keep their plus so that from_chars refuses them: "+5"
  // reads as 5, "+-5" throws.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

}  // namespace

std::int64_t ConfigValue::LongValue() const {
  if (source == ValueSource::StaticValue) return 0;
  std::string_view s = WithoutPlus(Trimmed(text));
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // For "12x" parsing stops at the x, so `end` falls short and the text is refused; a number
  // beyond 64 bits sets `error`.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) Malformed(text, "an integer");
  return value;
}

double ConfigValue::DoubleValue() const {
  if (source == ValueSource::StaticValue) return 0;
  std::string_view s = WithoutPlus(Trimmed(text));
  double value = 0;
  // General format only: no hexadecimal, and "nan"/"inf" are refused below.
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // "0x10" parses as 0 and stops at the x, and "1e999" is out of range, so both throw.
  if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
    Malformed(text, "a finite number");
  return value;
}

bool ConfigValue::BooleanValue() const {
  if (source == ValueSource::StaticValue) return false;
  std::string lower(Trimmed(text));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true" || lower == "1") return true;
  if (lower == "false" || lower == "0") return false;
  Malformed(text, "a boolean");
}

}  // namespace sdk::remoteconfig
