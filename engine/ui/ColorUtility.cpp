/*
 * Converts colours between hex text, RGB floats and hue/saturation/value without keeping state.
 * HsvToRgb wraps the hue and clamps saturation and value, whereas RgbToHsv uses its channels as
 * given.
 */
#include "engine/ui/ColorUtility.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine::ui {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  if (text.empty() || text.front() != '#') return false;
  text.remove_prefix(1);
  std::size_t n = text.size();
  // Fixes the length up front, so the digit pairs read below stay inside the text.
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  bool shortForm = n <= 4;
  std::size_t channels = shortForm ? n : n / 2;
  // The fourth entry stays 1 when the text has no alpha digits.
  float values[4] = {1, 1, 1, 1};
  for (std::size_t c = 0; c < channels; ++c) {
    int v = 0;
    if (shortForm) {
      int d = HexDigit(text[c]);
      if (d < 0) return false;
      // Repeats the digit, since d * 16 + d is d * 17: 'F' gives 255 and '8' gives 136, the same
      // as "88".
      v = d * 17;
    } else {
      int hi = HexDigit(text[2 * c]);
      int lo = HexDigit(text[2 * c + 1]);
      if (hi < 0 || lo < 0) return false;
      v = hi * 16 + lo;
    }
    values[c] = static_cast<float>(v) / 255.0f;
  }
  // Written only once every digit has parsed, so a failure leaves the caller's colour alone.
  color = {values[0], values[1], values[2], values[3]};
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
  Color32 c = Color32::From(color);
  return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
  Color32 c = Color32::From(color);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

Color ColorUtility::HsvToRgb(Hsv hsv, float alpha) {
  float h = hsv.h - std::floor(hsv.h);  // hue wraps around
  float s = std::clamp(hsv.s, 0.0f, 1.0f);
  float v = std::clamp(hsv.v, 0.0f, 1.0f);
  float sector = h * 6;
  // A tiny negative hue can round up to h = 1 and so to sector 6; the remainder returns it to
  // sector 0.
  int i = static_cast<int>(sector) % 6;
  float f = sector - std::floor(sector);
  // Hue 0.25 at full saturation and value gives sector 1.5, so i = 1, f = 0.5, p = 0 and q = 0.5:
  // the colour is (0.5, 1, 0).
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return {v, t, p, alpha};
    case 1:
      return {q, v, p, alpha};
    case 2:
      return {p, v, t, alpha};
    case 3:
      return {p, q, v, alpha};
    case 4:
      return {t, p, v, alpha};
    default:
      return {v, p, q, alpha};
  }
}

ColorUtility::Hsv ColorUtility::RgbToHsv(Color c) {
  float hi = std::max({c.r, c.g, c.b});
  float lo = std::min({c.r, c.g, c.b});
  float d = hi - lo;
  Hsv out{0, hi > 0 ? d / hi : 0, hi};
  // Greys keep hue 0, and the divisions by d below are avoided.
  if (d <= 0) return out;
  float h = 0;
  if (hi == c.r) {
    h = (c.g - c.b) / d;
  } else if (hi == c.g) {
    h = 2 + (c.b - c.r) / d;
  } else {
    h = 4 + (c.r - c.g) / d;
  }
  h /= 6;
  // Red highest with more blue than green falls below zero: (1, 0, 0.5) gives -0.083, wrapped to
  // 0.917.
  out.h = h < 0 ? h + 1 : h;
  return out;
}

}  // namespace engine::ui
