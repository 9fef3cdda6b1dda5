/*
 * Turns numbers, times and argument lists into text from pattern strings. A number first becomes a
 * Decimal, a string of decimal digits with an exponent, so that rounding, grouping and padding
 * work on digits and not on binary fractions. Apply then picks the route: a letter with an
 * optional precision is a standard format, mostly rewritten as a custom pattern, and anything else
 * is run by Custom itself. Composite splits a text into placeholders and renders each argument
 * through the same path. Faulty patterns are logged once and still give some text.
 */
#include "engine/ui/Format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/log/Debug.h"

namespace engine::ui {
namespace {

// Significant digits taken from each type. At seven digits 0.1f reads as 0.1; at fifteen its
// binary error would show as 0.100000001490116.
constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;
// Patterns come from the localisation tables, so a typo must not ask for a 2 GB text: alignments and
// precisions are held to this, far beyond anything a label can show.
constexpr int kMaxWidth = 64;

void ReportOnce(const std::string& message) {
  static std::set<std::string> reported;
  // The set remembers messages for the whole run, so a label formatted every frame logs a bad
  // pattern once. Messages should therefore name the pattern, not the changing value.
  if (reported.insert(message).second) Debug::LogError(message);
}

/// The integer at the start of `text` (blanks, an optional sign, digits; as atoi reads it) held to
/// ±`limit`; `held`, when given, tells whether it had to be.
int ReadCount(std::string_view text, int limit, bool* held = nullptr) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool over = false;
  int n = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    n = n * 10 + (text[i] - '0');
    // Held after each digit, so n never passes ten times the limit plus 9 and cannot overflow on a
    // long run of digits. With limit 64, "200" goes 2, 20, 200 and ends as 64.
    if (n > limit) {
      over = true;
      n = limit;
    }
  }
  if (held != nullptr) *held = over;
  return negative ? -n : n;
}

/// A non-negative decimal 0.d1d2d3… × 10^exponent with its sign; no digits means zero.
struct Decimal {
  bool negative = false;
  // 123.45 is "12345" with exponent 3, and 0.05 is "5" with exponent -1. Zero must keep exponent
  // 0, or IntegerDigits would make up zeros for it.
  std::string digits;
  int exponent = 0;
  int precision = kDoublePrecision;  // significant digits the value came with

  // Trailing zeros carry no value, since the exponent counts from the front: 1200 is "12" with
  // exponent 4.
  void Trim() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }

  /// Keeps `fraction` digits after the point, rounding half away from zero.
  void Round(int fraction) {
    // The number of leading digits that survive. 2.675 to two places keeps 3 of "2675", and the 5
    // that follows turns 267 into 268.
    int keep = exponent + fraction;
    if (keep >= static_cast<int>(digits.size())) return;
    // The value is below a tenth of the last kept place, so it can only round to zero.
    if (keep < 0) {
      digits.clear();
      return;
    }
    bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
        digits[static_cast<std::size_t>(i--)] = '0';
      // Every kept digit was a 9, or none was kept: 9.96 to one place turns "99" into "00", then
      // "100" with exponent 2, which is 10.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++exponent;
      } else {
        ++digits[static_cast<std::size_t>(i)];
      }
    }
    Trim();
  }

  std::string IntegerDigits() const {
    if (exponent <= 0) return {};
    std::string out = digits.substr(0, static_cast<std::size_t>(exponent));
    // Restores the zeros Trim removed: "12" with exponent 4 gives "1200".
    out.resize(static_cast<std::size_t>(exponent), '0');
    return out;
  }

  std::string FractionDigits(int count) const {
    std::string out;
    for (int k = 0; k < count; ++k) {
      // Negative while still in the zeros after the point: 0.05 has exponent -1, so its two places
      // are '0' and '5'.
      int i = exponent + k;
      out += i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    }
    return out;
  }
};

// Expects a finite value; Number filters out the others beforehand.
Decimal FromFloating(double v, int precision) {
  Decimal d;
  d.negative = std::signbit(v);
  d.precision = precision;
  double a = std::fabs(v);
  if (a == 0) return d;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, a);
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (std::isdigit(static_cast<unsigned char>(*p))) d.digits += *p;
  }
  // The printed form has one digit before the point, while Decimal has none, hence the extra 1:
  // 123.45 prints with e+02 and gets exponent 3.
  d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  d.Trim();
  return d;
}

Decimal FromInteger(long long v) {
  Decimal d;
  d.negative = v < 0;
  // Negated as unsigned, because the lowest long long has no positive counterpart in its own type.
  unsigned long long magnitude =
      v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  d.exponent = static_cast<int>(d.digits.size());
  // As many significant digits as the integer has, so General neither rounds it nor switches to an
  // exponent unless a precision asks for it.
  d.precision = d.exponent;
  d.Trim();
  return d;
}

struct Token {
  enum Kind { Zero, Hash, Point, Group, Percent, Literal } kind;
  std::string text;
  bool digit() const { return kind == Zero || kind == Hash; }
};

// Splits a custom pattern into placeholders and literals. Quoted text becomes one literal, running
// to the end if the quote is not closed, and points after the first are dropped.
std::vector<Token> Tokenize(std::string_view f) {
  std::vector<Token> out;
  bool pointSeen = false;
  for (std::size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '\\' && i + 1 < f.size()) {
      out.push_back({Token::Literal, std::string(1, f[++i])});
    } else if (c == '\'' || c == '"') {
      std::size_t end = f.find(c, i + 1);
      if (end == std::string_view::npos) end = f.size();
      out.push_back({Token::Literal, std::string(f.substr(i + 1, end - i - 1))});
      i = end;
    } else if (c == '0') {
      out.push_back({Token::Zero, {}});
    } else if (c == '#') {
      out.push_back({Token::Hash, {}});
    } else if (c == '.') {
      if (!pointSeen) out.push_back({Token::Point, {}});
      pointSeen = true;
    } else if (c == ',') {
      out.push_back({Token::Group, {}});
    } else if (c == '%') {
      out.push_back({Token::Percent, {}});
    } else {
      out.push_back({Token::Literal, std::string(1, c)});
    }
  }
  return out;
}

std::string Custom(Decimal d, std::string_view format) {
  std::vector<Token> tokens = Tokenize(format);
  std::size_t point = tokens.size();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Point) point = i;
    // Each percent sign multiplies by 100 by moving the point, so 0.256 under "0%" becomes 25.6
    // and then 26%.
    if (tokens[i].kind == Token::Percent) d.exponent += d.digits.empty() ? 0 : 2;
  }
  int intPlaces = 0, minInt = 0, fracPlaces = 0, minFrac = 0;
  bool grouping = false;
  for (std::size_t i = 0; i < point; ++i) {
    if (tokens[i].digit()) {
      ++intPlaces;
      // Once a 0 has appeared, later # places before the point count as required too, so "#0#"
      // shows at least two digits.
      if (tokens[i].kind == Token::Zero && minInt == 0)
        minInt = 1;
      else if (minInt > 0)
        ++minInt;
    } else if (tokens[i].kind == Token::Group && intPlaces > 0) {
      // A comma groups only when it stands between digit places; elsewhere it is ignored, and it
      // is never printed where it stands.
      for (std::size_t k = i + 1; k < point; ++k) grouping = grouping || tokens[k].digit();
    }
  }
  for (std::size_t i = point; i < tokens.size(); ++i) {
    if (tokens[i].digit()) {
      ++fracPlaces;
      // The last 0 after the point sets how many decimals are kept; "0.0#0#" shows at least three.
      if (tokens[i].kind == Token::Zero) minFrac = fracPlaces;
    }
  }
  bool showsNumber = intPlaces > 0 || fracPlaces > 0;

  // Must come before the integer digits are taken, since a carry can lengthen them: 9.96 under
  // "0.0" is 10.0.
  d.Round(fracPlaces);
  std::string intDigits = d.IntegerDigits();
  if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
  std::string fracDigits = d.FractionDigits(fracPlaces);
  while (static_cast<int>(fracDigits.size()) > minFrac && fracDigits.back() == '0') fracDigits.pop_back();

  const int n = static_cast<int>(intDigits.size());
  // Judged after rounding, so -0.04 under "0.0" gives "0.0" and not "-0.0".
  std::string out = d.negative && !d.digits.empty() && showsNumber ? "-" : "";
  auto emitDigit = [&](int i) {
    // Counted from the right end: with seven digits, commas fall before indices 1 and 4, as in
    // 1,234,567.
    if (grouping && i > 0 && (n - i) % 3 == 0) out += ',';
    out += intDigits[static_cast<std::size_t>(i)];
  };
  auto emitAllIntegers = [&] {
    for (int i = 0; i < n; ++i) emitDigit(i);
  };
  int place = 0, fracPlace = 0;
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    const Token& tok = tokens[t];
    if (t < point && tok.digit()) {
      // Digits are aligned to the right of the places, and the first place also takes the surplus.
      // For 1234567 under "#,##0", n is 7 with 4 places, so the first place writes indices 0 to 3.
      // When there are fewer digits than places, the index is negative and nothing is written.
      int first = n - intPlaces + place;
      for (int i = place == 0 ? 0 : first; i <= first; ++i) {
        if (i >= 0) emitDigit(i);
      }
      ++place;
    } else if (tok.digit()) {
      if (fracPlace < static_cast<int>(fracDigits.size()))
        out += fracDigits[static_cast<std::size_t>(fracPlace)];
      ++fracPlace;
    } else if (tok.kind == Token::Point) {
      if (intPlaces == 0) emitAllIntegers();  // ".00" still shows the integer part
      // The point goes when no decimals are left: 5 under "0.##" is "5".
      if (!fracDigits.empty()) out += '.';
    } else if (tok.kind == Token::Percent) {
      out += '%';
    } else if (tok.kind == Token::Literal) {
      out += tok.text;
    }
  }
  return out;
}

std::string General(Decimal d, int precision) {
  // Turns significant digits into decimals: 1234.5 at precision 2 has exponent 4, so it rounds at
  // -2 places and leaves "12".
  if (precision > 0 && precision < d.precision) d.Round(precision - d.exponent);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  // Read after rounding, since a carry can raise it: 99.9 at precision 2 becomes 100 and prints as
  // 1E+02. Without rounding, 0.0001 stays plain while 0.00001 prints as 1E-05.
  int scientific = d.exponent - 1;
  int limit = precision > 0 ? precision : d.precision;
  if (scientific >= limit || scientific < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", scientific < 0 ? '-' : '+', std::abs(scientific));
    return out + exp;
  }
  std::string whole = d.IntegerDigits();
  out += whole.empty() ? "0" : whole;
  int fraction = static_cast<int>(d.digits.size()) - d.exponent;
  if (fraction > 0) out += "." + d.FractionDigits(fraction);
  return out;
}

std::string Apply(const Decimal& d, std::string_view format) {
  // A letter followed only by digits is a standard format, such as "F2"; "km" fails the test and
  // is printed as literal text.
  bool standard = !format.empty() && std::isalpha(static_cast<unsigned char>(format[0]));
  for (std::size_t i = 1; standard && i < format.size(); ++i) {
    standard = std::isdigit(static_cast<unsigned char>(format[i]));
  }
  if (format.empty()) return General(d, 0);
  if (!standard) return Custom(d, format);
  bool hasPrecision = format.size() > 1;
  bool held = false;
  int precision = hasPrecision ? ReadCount(format.substr(1), kMaxWidth, &held) : 0;
  if (held)
    ReportOnce("Format: number format '" + std::string(format) + "' has a precision above " +
               std::to_string(kMaxWidth) + "; using " + std::to_string(kMaxWidth));
  // F and N default to two decimals. A precision of 0 leaves no zeros, and the patterns below then
  // omit the point.
  std::string zeros(static_cast<std::size_t>(hasPrecision ? precision : 2), '0');
  switch (std::toupper(static_cast<unsigned char>(format[0]))) {
    case 'F':
      return Custom(d, zeros.empty() ? "0" : "0." + zeros);
    case 'N':
      return Custom(d, zeros.empty() ? "#,##0" : "#,##0." + zeros);
    case 'D':
      // The precision is the least number of digits: 42 under "D5" is 00042.
      return Custom(d, std::string(static_cast<std::size_t>(std::max(1, precision)), '0'));
    case 'G':
      return General(d, precision);
    default:
      ReportOnce("Format: unsupported number format '" + std::string(format) + "'; using G");
      return General(d, 0);
  }
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

std::string Padded(long long v, int width) {
  std::string s = std::to_string(v);
  // Widens but never cuts, so 12 at width 1 stays "12".
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
  return s;
}

}  // namespace

std::string Format::Number(double value, std::string_view format) {
  if (!std::isfinite(value)) return NonFinite(value);
  return Apply(FromFloating(value, kDoublePrecision), format);
}

std::string Format::Number(float value, std::string_view format) {
  if (!std::isfinite(value)) return NonFinite(value);
  return Apply(FromFloating(value, kFloatPrecision), format);
}

std::string Format::Integer(long long value, std::string_view format) {
  // Does not pass through double, which would lose digits of integers beyond 2^53.
  return Apply(FromInteger(value), format);
}

std::string Format::Time(double seconds, std::string_view format) {
  if (!std::isfinite(seconds)) seconds = 0;
  // Rounded once as a whole, so a carry reaches every field: 59.9996 seconds under "mm:ss" is
  // 01:00. The sign is dropped.
  long long ms = std::llround(std::fabs(seconds) * 1000.0);
  long long days = ms / 86'400'000;
  // Hours, minutes and seconds wrap, so what a pattern leaves out is lost: 3725.5 seconds is
  // 1:02:05 under "h:mm:ss" but 02:05 under "mm:ss".
  long long hours = ms / 3'600'000 % 24;
  long long minutes = ms / 60'000 % 60;
  long long secs = ms / 1000 % 60;
  std::string fraction = Padded(ms % 1000, 3) + "0000";  // seven digits, as ticks are
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    char c = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    int count = static_cast<int>(run);
    bool bad = false;
    switch (c) {
      case 'd':
        bad = count > 8;
        out += Padded(days, count);
        break;
      case 'h':
        bad = count > 2;
        out += Padded(hours, count);
        break;
      case 'm':
        bad = count > 2;
        out += Padded(minutes, count);
        break;
      case 's':
        bad = count > 2;
        out += Padded(secs, count);
        break;
      case 'f':
      case 'F': {
        bad = count > 7;
        // Cuts and does not round: 0.129 seconds under "ff" gives 12.
        std::string digits = fraction.substr(0, std::min<std::size_t>(run, 7));
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        break;
      }
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        // An escape or a quoted part sets its own step, since it is not a run of equal characters.
        i += 2;
        continue;
      case '\'':
      case '"': {
        std::size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos) end = format.size();
        out += format.substr(i + 1, end - i - 1);
        i = end + 1;
        continue;
      }
      case ':':
      case '.':
      case '-':
      case '/':
      case ' ':
        out.append(run, c);
        break;
      default:
        bad = true;
    }
    if (bad) ReportOnce("Format: '" + std::string(format) + "' is not a valid time format");
    i += run;
  }
  return out;
}

std::string Format::Arg::Render(std::string_view format) const {
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Text arguments are returned unchanged, whatever format the placeholder gives.
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          return Format::Number(v, format);
        }
      },
      value_);
}

std::string Format::Composite(std::string_view format, std::initializer_list<Arg> args) {
  std::string out;
  auto fail = [&](std::string_view why) {
    ReportOnce("Format: composite format '" + std::string(format) + "' " + std::string(why));
  };
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}')
        ++i;
      else
        fail("has an unmatched '}'");
      out += '}';
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      fail("has an unclosed '{'");
      // The remainder is copied as it stands, so the mistake is visible in the result.
      out += format.substr(i);
      break;
    }
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view itemFormat;
    // Split at the colon first, so that the comma in "{0:#,##0}" stays in the number format and is
    // not read as an alignment.
    if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
      itemFormat = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int alignment = 0;
    if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
      bool held = false;
      alignment = ReadCount(item.substr(comma + 1), kMaxWidth, &held);
      if (held)
        fail("has an alignment beyond " + std::to_string(kMaxWidth) + "; using " + std::to_string(kMaxWidth));
      item = item.substr(0, comma);
    }
    // An index must be digits only; "{}" and "{ 0}" count as missing arguments and are copied out
    // unchanged.
    bool numeric = !item.empty();
    for (char d : item) numeric = numeric && std::isdigit(static_cast<unsigned char>(d));
    // Held to the argument count: an index past the arguments is missing however large.
    std::size_t index =
        numeric ? static_cast<std::size_t>(ReadCount(item, static_cast<int>(args.size()))) : args.size();
    if (index >= args.size()) {
      fail("refers to a missing argument");
      out += format.substr(i, close - i + 1);
    } else {
      std::string text = args.begin()[index].Render(itemFormat);
      std::size_t width = static_cast<std::size_t>(std::abs(alignment));
      if (text.size() < width) {
        // A positive alignment pads on the left, a negative one on the right: 42 under "{0,5}"
        // gets three blanks before it. Longer text is not cut.
        if (alignment > 0)
          text.insert(0, width - text.size(), ' ');
        else
          text.append(width - text.size(), ' ');
      }
      out += text;
    }
    i = close;
  }
  return out;
}

}  // namespace engine::ui
