#include "scenes/levels/LevelTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scenes::LevelTextures {
namespace {

using engine::Color32;
using engine::Image;

/// Enough for a texture seen tiled across a road or a field; painting is part of every level load.
constexpr int kSize = 128;

/// A repeatable pseudo-random value in [0, 1) for a lattice point.
float Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

/// Smooth value noise with `cells` lattice cells across the picture, wrapping at its edges.
float Noise(float u, float v, int cells, int seed) {
  const float x = u * cells, y = v * cells;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int j) {
    return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
  };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

/// Three octaves of noise, in [0, 1].
float Fractal(float u, float v, int cells, int seed) {
  return (Noise(u, v, cells, seed) * 4 + Noise(u, v, cells * 2, seed + 1) * 2 +
          Noise(u, v, cells * 4, seed + 2)) /
         7;
}

Color32 Grey(float value) {
  const auto level = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
  return {level, level, level, 255};
}

template <class Shade>
std::shared_ptr<const engine::Texture> Paint(Shade shade,
                                             engine::TextureFilter filter = engine::TextureFilter::Bilinear) {
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) image.SetPixel(x, y, shade((x + 0.5f) / kSize, (y + 0.5f) / kSize));
  }
  return std::make_shared<const engine::Texture>(std::move(image), filter, engine::TextureWrap::Repeat);
}

Color32 GrassAt(float u, float v) {
  // Broad darker blotches under fine tufts.
  const float blotch = Fractal(u, v, 4, 11);
  const float tufts = Noise(u, v, 64, 12);
  return Grey(0.78f + 0.2f * std::min(1.0f, blotch * 1.4f) - 0.1f * tufts);
}

Color32 SandAt(float u, float v) {
  const float ripple = 0.5f + 0.5f * std::sin((v * 18 + Fractal(u, v, 4, 21) * 3) * 6.2831853f);
  return Grey(0.82f + 0.08f * ripple + 0.1f * Fractal(u, v, 8, 22));
}

Color32 PavementAt(float u, float v) {
  // Eight slabs a side with dark joints; each slab a shade of its own.
  constexpr int kSlabs = 8;
  const float x = u * kSlabs, y = v * kSlabs;
  const float fx = x - std::floor(x), fy = y - std::floor(y);
  if (fx < 0.04f || fy < 0.04f) return Grey(0.55f);
  const float slab = Hash(static_cast<int>(x), static_cast<int>(y), 31);
  return Grey(0.8f + 0.1f * slab + 0.08f * Noise(u, v, 32, 32));
}

}  // namespace

std::shared_ptr<const engine::Texture> Grain() {
  // Faint: the road reads as one colour from afar and as a surface up close.
  static const auto texture =
      Paint([](float u, float v) { return Grey(0.93f + 0.07f * Fractal(u, v, 64, 1)); });
  return texture;
}

std::shared_ptr<const engine::Texture> Ground(GroundPattern pattern) {
  // Each painted the first time a level asks for it.
  switch (pattern) {
    case GroundPattern::Sand: {
      static const auto sand = Paint(SandAt);
      return sand;
    }
    case GroundPattern::Pavement: {
      static const auto pavement = Paint(PavementAt);
      return pavement;
    }
    case GroundPattern::Grass:
      break;
  }
  static const auto grass = Paint(GrassAt);
  return grass;
}

std::shared_ptr<const engine::Texture> Chequer() {
  static const auto texture =
      Paint([](float u, float v) { return Grey((u < 0.5f) == (v < 0.5f) ? 0.08f : 1.0f); },
            engine::TextureFilter::Point);
  return texture;
}

std::shared_ptr<const engine::Texture> Windows() {
  static const auto texture = Paint([](float u, float v) {
    // Four floors of four windows; about a third lit.
    const float x = u * 4, y = v * 4;
    const float fx = x - std::floor(x), fy = y - std::floor(y);
    if (fx < 0.2f || fx > 0.8f || fy < 0.25f || fy > 0.8f) return Grey(1.0f);
    const bool lit = Hash(static_cast<int>(x), static_cast<int>(y), 41) < 0.35f;
    return lit ? Color32(255, 236, 170, 255) : Color32(70, 82, 104, 255);
  });
  return texture;
}

}  // namespace scenes::LevelTextures
