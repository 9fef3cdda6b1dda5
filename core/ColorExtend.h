// Colour value helpers: alpha replacement and the hexadecimal and rich-text forms of a colour.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Base::ColorExtend {

/// `color` with `alpha`; a negative alpha gives 1 (opaque).
engine::Color SetAlpha(engine::Color color, float alpha);
/// `color` with `alpha` in 0..255; a negative alpha gives opaque (255), and above 255 is clamped.
engine::Color32 SetAlpha(engine::Color32 color, int alpha);
/// Eight-digit upper-case hexadecimal RGBA of `color` with an alpha of alpha / 255 ("FF8000FF").
std::string ConverterColor(engine::Color color, float alpha);
/// `text` in a rich-text colour tag: "<color=#RRGGBBAA>text</color>", fully opaque.
std::string ConvertStringColor(std::string_view text, engine::Color color);

}  // namespace Base::ColorExtend
