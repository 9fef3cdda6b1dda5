#include "engine/render/InterfaceSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Sprites.h"

namespace engine {

namespace {

constexpr int kSide = 64;
/// Samples per pixel side: shapes are anti-aliased by coverage.
constexpr int kSamples = 4;

/// Whether a point (pixels, y down as in Images) is inside a shape.
using Shape = std::function<bool(Vector2)>;

struct Layer {
  Shape shape;
  Color color;
};

Shape RoundedBox(float x0, float y0, float x1, float y1, float radius) {
  return [=](Vector2 p) {
    const float qx = std::max({x0 + radius - p.x, p.x - (x1 - radius), 0.0f});
    const float qy = std::max({y0 + radius - p.y, p.y - (y1 - radius), 0.0f});
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1 && qx * qx + qy * qy <= radius * radius;
  };
}

Shape Disc(Vector2 c, float r) {
  return [=](Vector2 p) { return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r; };
}

Shape Minus(Shape a, Shape b) {
  return [=](Vector2 p) { return a(p) && !b(p); };
}

Shape Star(Vector2 c, float outer, float inner) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.0f - 0.5f);
    const float r = i % 2 == 0 ? outer : inner;
    points.emplace_back(c.x + r * std::cos(angle), c.y + r * std::sin(angle));
  }
  return [points](Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vector2 a = points[i], b = points[j];
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  };
}

/// Composites the layers, first at the bottom, with each pixel's coverage from kSamples² samples.
std::shared_ptr<const Texture> Paint(const std::vector<Layer>& layers) {
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      Color out = Color::clear();
      for (const Layer& layer : layers) {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx)
            hits += layer.shape({x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples}) ? 1 : 0;
        const float a = layer.color.a * static_cast<float>(hits) / (kSamples * kSamples);
        const float outA = a + out.a * (1 - a);
        if (outA <= 0) continue;
        auto mix = [&](float src, float dst) { return (src * a + dst * out.a * (1 - a)) / outA; };
        out = {mix(layer.color.r, out.r), mix(layer.color.g, out.g), mix(layer.color.b, out.b), outA};
      }
      image.SetPixel(x, y, Color32::From(out));
    }
  return std::make_shared<const Texture>(std::move(image));
}

Color Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>(rgb >> 16 & 0xff) / 255.0f, static_cast<float>(rgb >> 8 & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

}  // namespace

InterfaceSprites::InterfaceSprites() {
  const float s = kSide;
  const Color white = Color::white();
  auto add = [&](std::string name, Art art, float border) {
    ui::Sprites::Register(name, {{s, s}, {border, border, border, border}});
    art_.emplace(std::move(name), std::move(art));
  };

  // Panels: a white fill the widget tints, and a 4 px light rim that stays light on any tint.
  const Shape panel = RoundedBox(0, 0, s, s, 22);
  add("ui/panel",
      {Paint({{panel, white}}),
       Paint({{Minus(panel, RoundedBox(4, 4, s - 4, s - 4, 18)), Hex(0xffffff, 0.3f)}})},
      26);
  // Buttons: a darker lip along the bottom edge reads as something to press.
  const Shape button = RoundedBox(0, 0, s, s, 18);
  add("ui/button",
      {Paint({{button, white}}),
       Paint({{[button](Vector2 p) { return button(p) && p.y > kSide - 7; }, Hex(0x000000, 0.22f)}})},
      22);

  const Vector2 centre(s / 2, s / 2);
  add("ui/coin",
      {Paint({{Disc(centre, 30), Hex(0xc99a1a)},
              {Disc(centre, 26), Hex(0xffd23f)},
              {Minus(Disc(centre, 19), Disc(centre, 16.5f)), Hex(0xe0ad22)},
              {Disc({centre.x - 9, centre.y - 10}, 4.5f), Hex(0xffffff, 0.55f)}}),
       nullptr},
      0);
  // Stars are white so that the widget's colour makes them gold or grey; the inner star is a bevel.
  add("ui/star",
      {Paint({{Star({centre.x, centre.y + 3}, 31, 13), Hex(0xcfcfcf)},
              {Star({centre.x, centre.y + 3}, 22, 9.5f), white}}),
       nullptr},
      0);
  const Shape shackle = [](Vector2 p) {
    const float dx = p.x - 32, dy = p.y - 26, d2 = dx * dx + dy * dy;
    const bool arc = p.y <= 26 && d2 <= 16 * 16 && d2 >= 10 * 10;
    const bool legs = p.y > 26 && p.y < 34 && ((p.x >= 16 && p.x <= 22) || (p.x >= 42 && p.x <= 48));
    return arc || legs;
  };
  add("ui/padlock",
      {Paint({{shackle, Hex(0xb8bcc6)},
              {RoundedBox(10, 30, 54, 61, 7), Hex(0xf2c94c)},
              {RoundedBox(10, 30, 54, 34, 2), Hex(0xffe08a)},
              {Disc({32, 42}, 4.5f), Hex(0x3a2f12)},
              {RoundedBox(30, 42, 34, 52, 1), Hex(0x3a2f12)}}),
       nullptr},
      0);
}

const InterfaceSprites::Art* InterfaceSprites::Find(std::string_view name) const {
  auto it = art_.find(name);
  return it == art_.end() ? nullptr : &it->second;
}

}  // namespace engine
