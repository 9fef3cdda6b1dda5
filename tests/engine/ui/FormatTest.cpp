/*
 * Pins the exact text that Format gives for numbers, times and composite patterns, and the
 * conversions ColorUtility makes between hex strings, HSV and Color. The tests mostly walk a local
 * table of cases; the expectations don't stop a loop, and in most tables SCOPED_TRACE names the
 * row, so one run can report several broken rows. Where a bad pattern should be reported, a
 * LogCapture is created before the calls and then searched for a fragment of the message.
 */
#include "engine/ui/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/ui/ColorUtility.h"

namespace engine::ui {
namespace {

TEST(FormatTest, DoublesRoundHalfAwayFromZeroOnFifteenDigits) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  } cases[] = {
      {2.5, "#0", "3"},
      {3.5, "#0", "4"},
      {-2.5, "#0", "-3"},
      {0.125, "0.00", "0.13"},
      {2.675, "0.00", "2.68"},  // 2.67499999999999982… in binary; 15 digits read 2.675
      {1.005, "0.00", "1.01"},
      {0.4, "#0", "0"},
      {0.4, "#", ""},
      {0.5, "#", "1"},
      {-0.001, "0.00", "0.00"},  // rounds to zero: no minus sign
      {5, "00", "05"},
      {7, "000", "007"},
      {1234.5, "000", "1235"},
      {12.34, "#0.0", "12.3"},
      {0.05, "#0.0", "0.1"},
      {9.96, "#0.0", "10.0"},
      {3.14159, "0.##", "3.14"},
      {3.1, "0.0#", "3.1"},
      {3, "0.0#", "3.0"},
      {1.5, ".00", "1.50"},
      {1234567.891, "#,##0", "1,234,568"},
      {-1234567, "#,##0.00", "-1,234,567.00"},
      {999.5, "#,##0", "1,000"},
      {0.256, "0%", "26%"},
      {12.5, "x0.00m", "x12.50m"},
      {4, "0\\#", "4#"},
      {4, "'#'0", "#4"},
      {1234.567, "N0", "1,235"},
      {1234.567, "N", "1,234.57"},
      {1234.567, "F1", "1234.6"},
      {-0.5, "F0", "-1"},
      {42.0, "D3", "042"},
      {0.1 + 0.2, "", "0.3"},
      {1e20, "G", "1E+20"},
      {0.00001, "", "1E-05"},
      {123.456, "G4", "123.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " with '" << c.format << "'");
    EXPECT_EQ(Format::Number(c.value, c.format), c.expected);
  }
  // Neither value has digits to lay out, so a word comes back in place of the filled pattern.
  EXPECT_EQ(Format::Number(std::numeric_limits<double>::quiet_NaN(), "0.00"), "NaN");
  EXPECT_EQ(Format::Number(-INFINITY, "#0"), "-Infinity");
}

// 16777217 has no float of its own and is stored as 16777216; seven significant digits of that
// read 1677722, and a zero fills the last place, giving 16777220. Integers must not take this
// route, or their low digits would be lost.
TEST(FormatTest, FloatsRoundOnSevenDigitsAndIntegersExactly) {
  struct Case {
    float value;
    const char* format;
    const char* expected;
  } floats[] = {
      {2.675f, "0.00", "2.68"},  // 2.67499995… as a float; 7 digits read 2.675000
      {0.1f, "", "0.1"},        {1.0f / 3, "", "0.3333333"},
      {88.46f, "0", "88"},      {16777217.0f, "0", "16777220"},
  };
  for (const Case& c : floats) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(Format::Number(c.value, c.format), c.expected);
  }
  // 2^53 + 1, the first whole number a double can't hold: a detour through double would change the
  // last digit.
  EXPECT_EQ(Format::Number(9007199254740993LL, "0"), "9007199254740993");
  // The smallest value has no positive counterpart in its type, so simply negating it to get at
  // the digits would overflow.
  EXPECT_EQ(Format::Number(std::numeric_limits<long long>::min(), "#,##0"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Format::Number(7, "D2"), "07");
  EXPECT_EQ(Format::Number(0, "#"), "");
  EXPECT_EQ(Format::Number(1500, ""), "1500");
}

// Each field shows only its own part of the span: 90061.5 seconds are 86400 + 3600 + 60 + 1.5,
// hence 1.01:01:01.5. Lower-case f keeps trailing zeros (1.20), while upper-case F drops them but
// leaves the literal dot before it (1.). A negative span prints without a sign.
TEST(FormatTest, TimesUseTheFieldsOfTheSpan) {
  struct Case {
    double seconds;
    const char* format;
    const char* expected;
  } cases[] = {
      {65.25, "mm\\:ss\\:fff", "01:05:250"},
      {90, "mm\\:ss", "01:30"},
      {59.9994, "mm\\:ss\\:fff", "00:59:999"},
      {59.9996, "mm\\:ss\\:fff", "01:00:000"},  // rounded to milliseconds first, then truncated
      {3725, "hh:mm:ss", "01:02:05"},
      {3725, "mm\\:ss", "02:05"},  // minutes of the hour, not total minutes
      {90061.5, "d\\.hh\\:mm\\:ss\\.F", "1.01:01:01.5"},
      {1.2, "s\\.ff", "1.20"},
      {1.0, "s\\.FF", "1."},
      {-5, "mm\\:ss", "00:05"},
      {125, "m' min 's' s'", "2 min 5 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " with '" << c.format << "'");
    EXPECT_EQ(Format::Time(c.seconds, c.format), c.expected);
  }
}

TEST(FormatTest, CompositeFormatsFillNumberedItems) {
  EXPECT_EQ(Format::Composite("{0}/{1}", {3, 15}), "3/15");
  EXPECT_EQ(Format::Composite("Season {0:00}", {1}), "Season 01");
  EXPECT_EQ(Format::Composite("{1} {0}", {"x2", 2000}), "2000 x2");
  EXPECT_EQ(Format::Composite("{0:0.00}m in {1:#0.0}s", {12.345, 2.25f}), "12.35m in 2.3s");
  // The number after the comma is a field width: positive pads on the left, negative on the right.
  EXPECT_EQ(Format::Composite("[{0,4}|{0,-4}]", {7}), "[   7|7   ]");
  // Doubled braces stand for literal ones, so this reads as {{, then {0}, then }}.
  EXPECT_EQ(Format::Composite("{{{0}}}", {"a"}), "{a}");

  LogCapture log;
  // A bad item doesn't fail the call: its text stays in the output as written, the good items are
  // still filled in, and the log tells what was wrong.
  EXPECT_EQ(Format::Composite("{0} of {1}", {5}), "5 of {1}");
  EXPECT_TRUE(log.ContainsFragment("refers to a missing argument"));
  EXPECT_EQ(Format::Composite("{0", {5}), "{0");
  EXPECT_TRUE(log.ContainsFragment("unclosed"));
}

TEST(FormatTest, OversizedWidthsAndPrecisionsAreLoggedAndHeldToSixtyFour) {
  // The 7 takes one column itself, so 63 spaces make a field of 64. For the same reason
  // zeros.substr(1) is used below where one digit is already there: 63 zeros before the 7 for D,
  // and 63 after 1.5 for F.
  const std::string pad(63, ' ');
  const std::string zeros(64, '0');
  struct Case {
    const char* pattern;
    std::string expected;
    const char* logged;
  } cases[] = {
      {"{0,2000000000}", pad + "7", "{0,2000000000}"},
      {"{0,-2147483648}", "7" + pad, "{0,-2147483648}"},
      {"{0,99999999999}", pad + "7", "{0,99999999999}"},
      {"{0:F900000000}", "7." + zeros, "'F900000000'"},
      {"{0:D2147483648}", zeros.substr(1) + "7", "'D2147483648'"},
      {"{0:N99999999999}", "7." + zeros, "'N99999999999'"},
      {"{0:G900000000}", "7", "'G900000000'"},
      {"{99999999999}", "{99999999999}", "{99999999999}"},  // no such argument
  };
  // One capture serves the whole loop. That works because each row looks for its own item or
  // specifier, which no earlier row's message contains.
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Format::Composite(c.pattern, {7}), c.expected);
    EXPECT_TRUE(log.ContainsFragment(c.logged));
  }
  EXPECT_EQ(Format::Number(1.5, "F2000000000"), "1.5" + zeros.substr(1));
  EXPECT_EQ(Format::Composite("{0,64}|{0:F64}", {7}), pad + "7|7." + zeros);
  EXPECT_FALSE(log.ContainsFragment("{0,64}"));  // the limit itself is fine
}

// The short forms repeat each digit, so #F0A reads as FF 00 AA with full alpha. The number sign is
// required, and five digits fit no form.
TEST(FormatTest, ColoursParseAndPrintAsHex) {
  struct Case {
    const char* text;
    bool ok;
    Color32 color;
  } cases[] = {
      {"#F13838", true, {0xF1, 0x38, 0x38, 0xFF}},
      {"#f1e838", true, {0xF1, 0xE8, 0x38, 0xFF}},
      {"#14213DEB", true, {0x14, 0x21, 0x3D, 0xEB}},
      {"#F0A", true, {0xFF, 0x00, 0xAA, 0xFF}},
      {"#F0A8", true, {0xFF, 0x00, 0xAA, 0x88}},
      {"F13838", false, {}},
      {"#F1383", false, {}},
      {"#GG0000", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts as white, a colour no good row yields, so the failing rows can show that the output
    // is left untouched.
    Color parsed = Color::white();
    EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, parsed), c.ok);
    EXPECT_EQ(Color32::From(parsed), c.ok ? c.color : Color32(255, 255, 255, 255));
  }
  // Channels are rounded, not cut off: 0.5 × 255 = 127.5 becomes 128, which is 80 in hex.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1, 0.5f, 0}), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({0.078f, 0.129f, 0.239f, 0.92f}), "14213DEB");
  Color back;
  ASSERT_TRUE(
      ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA({0.2f, 0.4f, 0.6f, 0.8f}), back));
  // Compared as bytes, since the hex text carries only eight bits for each channel.
  EXPECT_EQ(Color32::From(back), Color32::From({0.2f, 0.4f, 0.6f, 0.8f}));
}

// Hue runs from 0 to 1 round the circle, so a third is green and two thirds blue. A grey has no
// hue of its own and must come back with hue and saturation 0.
TEST(FormatTest, HueSaturationValueRoundTrips) {
  struct Case {
    ColorUtility::Hsv hsv;
    Color rgb;
  } cases[] = {
      {{0, 1, 1}, {1, 0, 0}},          {{1.0f / 3, 1, 1}, {0, 1, 0}},          {{2.0f / 3, 1, 1}, {0, 0, 1}},
      {{0.5f, 0.5f, 1}, {0.5f, 1, 1}}, {{0, 0, 0.25f}, {0.25f, 0.25f, 0.25f}},
  };
  for (const Case& c : cases) {
    Color rgb = ColorUtility::HsvToRgb(c.hsv);
    EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5f);
    // Starts from the table's colour, not from the one just computed, so errors in the two
    // directions can't cancel out.
    ColorUtility::Hsv back = ColorUtility::RgbToHsv(c.rgb);
    EXPECT_NEAR(back.h, c.hsv.h, 1e-5f);
    EXPECT_NEAR(back.s, c.hsv.s, 1e-5f);
    EXPECT_NEAR(back.v, c.hsv.v, 1e-5f);
  }
}

}  // namespace
}  // namespace engine::ui
