// Colours as text and as hue/saturation/value. HTML strings are "#RGB", "#RGBA", "#RRGGBB" or
// "#RRGGBBAA" (case-insensitive, alpha 1 when absent); printing gives the hex digits without '#'.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine::ui {

class ColorUtility {
 public:
  /// Leaves `color` unchanged and answers false when `text` is not one of the forms above.
  static bool TryParseHtmlString(std::string_view text, Color& color);
  /// "RRGGBB", upper case, channels rounded to 0..255.
  static std::string ToHtmlStringRGB(Color color);
  /// "RRGGBBAA".
  static std::string ToHtmlStringRGBA(Color color);

  struct Hsv {
    float h = 0, s = 0, v = 0;  // each in [0, 1]
  };
  static Color HsvToRgb(Hsv hsv, float alpha = 1);
  static Hsv RgbToHsv(Color color);
};

}  // namespace engine::ui
