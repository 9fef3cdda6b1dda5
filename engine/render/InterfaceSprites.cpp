/*
 * Supplies the interface's pictures by name, some drawn from geometric shapes and others read from
 * PNG files. The constructor registers every name and size with ui::Sprites at once but stores
 * only a function that makes the picture. Find runs that function on the first request and keeps
 * the result. For drawn sprites, Cover turns a shape into per-pixel coverage and Paint stacks the
 * coloured layers into a texture.
 */
#include "engine/render/InterfaceSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <system_error>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Png.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprites.h"

namespace engine {

namespace {

// Drawn sprites are this many pixels on each side, and the shape coordinates below are given in
// those pixels.
constexpr int kSide = 64;
/// Samples per pixel side: shapes are anti-aliased by coverage.
constexpr int kSamples = 4;

// Shapes are lambdas that say whether a point (pixels, y down as in Images) is inside; Cover takes each
// as a template argument, so the sampling loop calls it inline.

auto RoundedBox(float x0, float y0, float x1, float y1, float radius) {
  // qx and qy measure how far the point lies beyond the corner circle's centre, and are 0 along
  // the straight parts. For a 64-pixel box with radius 22, point (2,2) gives 20 and 20: 800
  // exceeds 484, so it is outside.
  return [=](Vector2 p) {
    const float qx = std::max({x0 + radius - p.x, p.x - (x1 - radius), 0.0f});
    const float qy = std::max({y0 + radius - p.y, p.y - (y1 - radius), 0.0f});
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1 && qx * qx + qy * qy <= radius * radius;
  };
}

auto Disc(Vector2 c, float r) {
  return [=](Vector2 p) { return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r; };
}

template <class A, class B>
auto Minus(A a, B b) {
  return [=](Vector2 p) { return a(p) && !b(p); };
}

auto Star(Vector2 c, float outer, float inner) {
  std::array<Vector2, 10> points;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart alternate between the two radii. The -0.5 turns the first one to
    // -90 degrees, which is straight up because y runs down.
    const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.0f - 0.5f);
    const float r = i % 2 == 0 ? outer : inner;
    points[i] = {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
  }
  return [points](Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vector2 a = points[i], b = points[j];
      // Even-odd test: each edge crossed to the right of the point flips `inside`. The first
      // condition skips horizontal edges, so b.y - a.y is never 0 in the division.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  };
}

/// A shape's coverage of each pixel, 0..1, from kSamples² samples, with the colour it is painted in.
struct Layer {
  std::vector<float> coverage;
  Color color;
};

template <class Inside>
Layer Cover(Inside inside, Color color) {
  Layer layer{std::vector<float>(kSide * kSide), color};
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Samples sit at 0.125, 0.375, 0.625 and 0.875 within the pixel each way; 8 hits out of 16
      // give a coverage of 0.5.
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += inside(Vector2{x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples}) ? 1 : 0;
      layer.coverage[y * kSide + x] = static_cast<float>(hits) / (kSamples * kSamples);
    }
  return layer;
}

/// Composites the layers, first at the bottom.
std::shared_ptr<const Texture> Paint(const std::vector<Layer>& layers) {
  Image image(kSide, kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    Color out = Color::clear();
    for (const Layer& layer : layers) {
      const float a = layer.color.a * layer.coverage[i];
      // Source-over blending with colours not premultiplied by alpha, hence the division by outA
      // in `mix`. White at 0.55 over an opaque blue of 0.25 gives 0.55 + 0.25 × 0.45, about 0.66.
      const float outA = a + out.a * (1 - a);
      // Nothing painted so far, so skip the division by zero.
      if (outA <= 0) continue;
      auto mix = [&](float src, float dst) { return (src * a + dst * out.a * (1 - a)) / outA; };
      // `mix` reads the old `out`; the new colour is complete before it is assigned.
      out = {mix(layer.color.r, out.r), mix(layer.color.g, out.g), mix(layer.color.b, out.b), outA};
    }
    image.pixels()[i] = Color32::From(out);
  }
  return std::make_shared<const Texture>(std::move(image));
}

// Takes 0xRRGGBB: 0xffd23f becomes about 1, 0.82 and 0.25.
Color Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>(rgb >> 16 & 0xff) / 255.0f, static_cast<float>(rgb >> 8 & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

}  // namespace

InterfaceSprites::InterfaceSprites() {
  constexpr float s = kSide;
  auto add = [&](std::string name, float border, std::function<Art()> paint) {
    // Must come before the next line, which moves `name` away.
    ui::Sprites::Register(name, {{s, s}, {border, border, border, border}});
    sprites_.emplace(std::move(name), Sprite{std::move(paint), std::nullopt});
  };
  const Color white = Color::white();
  const Vector2 centre(s / 2, s / 2);

  // Panels: a white fill the widget tints, and a 4 px light rim that stays light on any tint.
  add("ui/panel", 26, [=] {
    // The inner box is inset by 4 and its radius is 4 smaller, so both corners share a centre and
    // the rim keeps its width around them. The border of 26 holds the whole rounded corner.
    const auto panel = RoundedBox(0, 0, s, s, 22);
    return Art{Paint({Cover(panel, white)}),
               Paint({Cover(Minus(panel, RoundedBox(4, 4, s - 4, s - 4, 18)), Hex(0xffffff, 0.3f))})};
  });
  // Buttons: a darker lip along the bottom edge reads as something to press.
  add("ui/button", 22, [=] {
    // The lip is cut from the button's own shape, so it follows the rounded bottom corners.
    const auto button = RoundedBox(0, 0, s, s, 18);
    return Art{
        Paint({Cover(button, white)}),
        Paint({Cover([button](Vector2 p) { return button(p) && p.y > kSide - 7; }, Hex(0x000000, 0.22f))})};
  });
  add("ui/coin", 0, [=] {
    return Art{Paint({Cover(Disc(centre, 30), Hex(0xc99a1a)), Cover(Disc(centre, 26), Hex(0xffd23f)),
                      Cover(Minus(Disc(centre, 19), Disc(centre, 16.5f)), Hex(0xe0ad22)),
                      Cover(Disc({centre.x - 9, centre.y - 10}, 4.5f), Hex(0xffffff, 0.55f))}),
               nullptr};
  });
  // Stars are white so that the widget's colour makes them gold or grey; the inner star is a bevel.
  add("ui/star", 0, [=] {
    // The centre is moved down by 3 because a star reaches further up than down: the tip is at y =
    // 35 - 31 = 4 and the lower points at about 60, leaving even margins.
    return Art{Paint({Cover(Star({centre.x, centre.y + 3}, 31, 13), Hex(0xcfcfcf)),
                      Cover(Star({centre.x, centre.y + 3}, 22, 9.5f), white)}),
               nullptr};
  });
  add("ui/padlock", 0, [] {
    // A half ring with radii 10 and 16 around (32,26), carried on by two legs at the same x
    // ranges. The legs end at y = 34, below the body's top edge at 30, so the body painted over
    // them hides the joint.
    const auto shackle = [](Vector2 p) {
      const float dx = p.x - 32, dy = p.y - 26, d2 = dx * dx + dy * dy;
      const bool arc = p.y <= 26 && d2 <= 16 * 16 && d2 >= 10 * 10;
      const bool legs = p.y > 26 && p.y < 34 && ((p.x >= 16 && p.x <= 22) || (p.x >= 42 && p.x <= 48));
      return arc || legs;
    };
    return Art{Paint({Cover(shackle, Hex(0xb8bcc6)), Cover(RoundedBox(10, 30, 54, 61, 7), Hex(0xf2c94c)),
                      Cover(RoundedBox(10, 30, 54, 34, 2), Hex(0xffe08a)),
                      Cover(Disc({32, 42}, 4.5f), Hex(0x3a2f12)),
                      Cover(RoundedBox(30, 42, 34, 52, 1), Hex(0x3a2f12))}),
               nullptr};
  });
  RegisterArt();
}

void InterfaceSprites::RegisterArt() {
  namespace fs = std::filesystem;
  const fs::path folder = Resources::AssetsRoot() / "ui" / "art";
  std::error_code error;
  // A missing folder is not an error: the drawn sprites are then all there is. The error_code
  // overloads keep file system errors from throwing, and the loop stops at the first one, keeping
  // what it has registered.
  if (!fs::is_directory(folder, error)) return;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path file = it->path();
    // The comparison is case-sensitive, so a file ending in .PNG is passed over.
    if (file.extension() != ".png") continue;
    const std::optional<Vector2> size = PngSize(file);
    if (!size) continue;
    fs::path relative = file.lexically_relative(folder);
    relative.replace_extension();
    // generic_string gives forward slashes on every platform: ui/art/icons/gem.png becomes
    // "art/icons/gem".
    const std::string name = "art/" + relative.generic_string();
    ui::Sprites::Register(name, {*size, {0, 0, 0, 0}});
    sprites_.emplace(
        name,
        Sprite{[file] {
                 // Runs on the first Find, not at registration, so `file` is captured by value. An
                 // unreadable picture gives an Art without textures.
                 std::optional<Image> image = ReadPng(file);
                 return Art{image ? std::make_shared<const Texture>(std::move(*image)) : nullptr, nullptr};
               },
               std::nullopt});
  }
}

const InterfaceSprites::Art* InterfaceSprites::Find(std::string_view name) {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) return nullptr;
  Sprite& sprite = it->second;
  // The result is kept even when its textures are null, so a picture that failed to load is not
  // read again.
  if (!sprite.art) sprite.art = sprite.paint();
  return &*sprite.art;
}

}  // namespace engine
