// Colour helpers: alpha replacement, the hexadecimal and rich-text forms of a colour, reading and
// setting the colour of interface graphics, materials and a mesh renderer's shared material, and running
// that colour along a gradient.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace Base::ColorExtend {

/// `color` with `alpha`; a negative alpha gives 1 (opaque).
engine::Color SetAlpha(engine::Color color, float alpha);
/// `color` with `alpha` in 0..255; a negative alpha gives opaque (255), and above 255 is clamped.
engine::Color32 SetAlpha(engine::Color32 color, int alpha);
/// Eight-digit upper-case hexadecimal RGBA of `color` with an alpha of alpha / 255 ("FF8000FF").
std::string ConverterColor(engine::Color color, float alpha);
/// `text` in a rich-text colour tag: "<color=#RRGGBBAA>text</color>", fully opaque.
std::string ConvertStringColor(std::string_view text, engine::Color color);

// Each setter answers the colour it set; SetAlpha keeps the colour and replaces its alpha as above.
engine::Color GetColor(const engine::ui::Graphic& graphic);
engine::Color SetColor(engine::ui::Graphic& graphic, engine::Color color);
engine::Color SetAlpha(engine::ui::Graphic& graphic, float alpha);
engine::Color GetColor(const engine::Material& material);
engine::Color SetColor(engine::Material& material, engine::Color color);
engine::Color SetAlpha(engine::Material& material, float alpha);
/// On the renderer's shared material, so every renderer sharing it changes.
engine::Color SetColor(engine::MeshRenderer& renderer, engine::Color color);
engine::Color SetAlpha(engine::MeshRenderer& renderer, float alpha);
/// Sets the shared material's colour to the gradient at `from`, then moves the position on the gradient
/// to `to` over `duration` seconds, applying each colour. The tween ends with the renderer.
engine::TweenHandle DOColor(engine::MeshRenderer& renderer, const engine::Gradient& gradient, float duration,
                            float from, float to);

}  // namespace Base::ColorExtend
