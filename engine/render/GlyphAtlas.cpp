#include "engine/render/GlyphAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>

#include "engine/log/Debug.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

/// Empty pixels around each cell, so bilinear sampling never bleeds into a neighbour.
constexpr int kPadding = 1;

int BlurRadius(int pixelSize) {
  return std::max(2, pixelSize / 12);
}

/// One box-blur pass along rows (step 1) or columns (step w) of a w × h coverage map.
void BoxBlur(std::vector<float>& v, int w, int h, int radius, bool rows) {
  std::vector<float> out(v.size());
  const int lines = rows ? h : w, length = rows ? w : h;
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> float& { return rows ? v[line * w + i] : v[i * w + line]; };
    auto to = [&](int i) -> float& { return rows ? out[line * w + i] : out[i * w + line]; };
    for (int i = 0; i < length; ++i) {
      float sum = 0;
      for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k) sum += at(k);
      to(i) = sum / static_cast<float>(2 * radius + 1);
    }
  }
  v.swap(out);
}

}  // namespace

/// Regular, bold and the fallback face, in that order, each set up on its first glyph (so the fallback
/// face is read only when a glyph needs it).
struct GlyphAtlas::Fonts {
  std::array<stbtt_fontinfo, 3> info{};
  std::array<bool, 3> tried{};
  std::array<bool, 3> loaded{};

  /// The face, or nullptr when its font is missing.
  const stbtt_fontinfo* Face(int i) {
    if (!tried[i]) {
      tried[i] = true;
      const ui::Font& font = i == 2 ? ui::Font::Fallback() : ui::Font::Get(i == 1);
      std::span<const unsigned char> data = font.data();
      loaded[i] = !data.empty() &&
                  stbtt_InitFont(&info[i], data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) != 0;
    }
    return loaded[i] ? &info[i] : nullptr;
  }

  /// The face that draws `codepoint` in the given weight.
  static int For(char32_t codepoint, bool bold) {
    const ui::Font& main = ui::Font::Get(bold);
    return &main.FaceFor(codepoint) != &main ? 2 : bold ? 1 : 0;
  }
};

GlyphAtlas::GlyphAtlas(int side) : side_(side), fonts_(std::make_unique<Fonts>()) {}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t codepoint, bool bold, int pixelSize, bool soft) {
  pixelSize = std::clamp(pixelSize, 1, 1023);
  const std::uint64_t key = static_cast<std::uint64_t>(codepoint) << 12 |
                            static_cast<std::uint64_t>(pixelSize) << 2 | (bold ? 2u : 0u) | (soft ? 1u : 0u);
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) {
    std::optional<Glyph> glyph = Rasterise(codepoint, bold, pixelSize, soft);
    it = glyphs_.emplace(key, glyph).first;
  }
  return it->second ? &*it->second : nullptr;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Rasterise(char32_t codepoint, bool bold, int pixelSize,
                                                       bool soft) {
  const stbtt_fontinfo* face = fonts_->Face(Fonts::For(codepoint, bold));
  if (!face) return std::nullopt;
  const stbtt_fontinfo& info = *face;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const int cp = static_cast<int>(codepoint);
  stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  const int inkW = x1 - x0, inkH = y1 - y0;
  const int blur = soft ? BlurRadius(pixelSize) : 0;
  const int w = inkW + 2 * blur, h = inkH + 2 * blur;

  if (!texture_) texture_ = EmptyTexture();
  std::optional<Vector2> cell = Place(w, h);
  if (!cell) {
    Debug::Log("The glyph atlas is full: starting it over");
    // A new texture rather than a cleared one: quads queued with the old one still draw their glyphs.
    texture_ = EmptyTexture();
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    cell = Place(w, h);
    if (!cell) return std::nullopt;
  }

  std::vector<unsigned char> ink(static_cast<std::size_t>(inkW * inkH));
  stbtt_MakeCodepointBitmap(&info, ink.data(), inkW, inkH, inkW, scale, scale, cp);
  std::vector<float> coverage(static_cast<std::size_t>(w * h), 0.0f);
  for (int y = 0; y < inkH; ++y)
    for (int x = 0; x < inkW; ++x) coverage[(y + blur) * w + x + blur] = ink[y * inkW + x] / 255.0f;
  if (soft) {
    // Two box passes each way approximate a Gaussian.
    for (int pass = 0; pass < 2; ++pass) {
      BoxBlur(coverage, w, h, blur / 2 + 1, true);
      BoxBlur(coverage, w, h, blur / 2 + 1, false);
    }
  }
  Image cellImage(w, h);
  std::transform(coverage.begin(), coverage.end(), cellImage.pixels().begin(), [](float c) {
    return Color32(255, 255, 255, static_cast<std::uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f));
  });
  const int cx = static_cast<int>(cell->x), cy = static_cast<int>(cell->y);
  texture_->Paint(cx, cy, cellImage);

  // Image rows run downwards, texture v upwards: the cell's top row is at v = 1 - cy / side.
  const float side = static_cast<float>(side_);
  Glyph glyph;
  glyph.uv = Rect(static_cast<float>(cx) / side, 1 - static_cast<float>(cy + h) / side,
                  static_cast<float>(w) / side, static_cast<float>(h) / side);
  glyph.offset = Vector2(static_cast<float>(x0 - blur), static_cast<float>(-y1 - blur));
  glyph.size = Vector2(static_cast<float>(w), static_cast<float>(h));
  return glyph;
}

std::optional<Vector2> GlyphAtlas::Place(int w, int h) {
  if (w + 2 * kPadding > side_ || h + 2 * kPadding > side_) return std::nullopt;
  if (shelfX_ + w + 2 * kPadding > side_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + 2 * kPadding > side_) return std::nullopt;
  Vector2 at(static_cast<float>(shelfX_ + kPadding), static_cast<float>(shelfY_ + kPadding));
  shelfX_ += w + 2 * kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + 2 * kPadding);
  return at;
}

std::shared_ptr<Texture> GlyphAtlas::EmptyTexture() const {
  return std::make_shared<Texture>(Image(side_, side_), TextureFilter::Bilinear);
}

std::shared_ptr<const Texture> GlyphAtlas::texture() {
  if (!texture_) texture_ = EmptyTexture();
  return texture_;
}

}  // namespace engine
