/*
 * Paints a line of text into a picture in two passes: the first adds up advances and kerning to
 * size the picture, the second walks the same sum with a pen and copies each glyph's alpha from
 * the atlas. Both passes must use the same metrics, or the text would sit off centre.
 */
#include "frontend/garage/LabelPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/GlyphAtlas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace Base::Brimwood {
namespace {

/// Glyphs come from an atlas of their own: labels are painted rarely and must not fill the renderer's.
engine::GlyphAtlas& Atlas() {
  static engine::GlyphAtlas atlas(512);
  return atlas;
}

}  // namespace

engine::Image PaintLabel(std::string_view text, int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  const std::u32string chars = engine::ui::Utf8::Decode(text);
  const engine::ui::Font& font = engine::ui::Font::Get(true);
  const float size = static_cast<float>(pixelSize);
  float width = 0;
  for (std::size_t k = 0; k < chars.size(); ++k)
    width += font.Advance(chars[k], size) + (k > 0 ? font.Kerning(chars[k - 1], chars[k], size) : 0);

  // At 48 pixels the margin is 24 on each side, which also gives room to glyphs that reach past
  // their advance.
  const int margin = static_cast<int>(std::ceil(size / 2));
  const int height = static_cast<int>(std::ceil(font.LineHeight(size))) + 2 * margin;
  engine::Image picture(std::max(static_cast<int>(std::ceil(width)) + 2 * margin, height), height,
                        engine::Color32(255, 255, 255, 0));

  // The line sits centred on the picture both ways.
  const float lineTop = (static_cast<float>(height) - font.LineHeight(size)) / 2;
  // Rounded once for the whole line, so all glyphs stand on the same pixel row.
  const int baseline = static_cast<int>(std::lround(lineTop + font.Ascent(size)));
  float pen = (static_cast<float>(picture.width()) - width) / 2;
  engine::GlyphAtlas& atlas = Atlas();
  for (std::size_t k = 0; k < chars.size(); ++k) {
    if (k > 0) pen += font.Kerning(chars[k - 1], chars[k], size);
    if (const engine::GlyphAtlas::Glyph* glyph = atlas.Find(chars[k], true, pixelSize, false)) {
      // Read after Find: the atlas makes its texture with the first glyph and anew when it starts over.
      const engine::Image& cells = atlas.texture()->image();
      const int w = static_cast<int>(glyph->size.x), h = static_cast<int>(glyph->size.y);
      const int cellX = static_cast<int>(std::lround(glyph->uv.x * static_cast<float>(cells.width())));
      // Texture v runs upwards while image rows run downwards, so the glyph's top edge, yMax,
      // gives its first row: a yMax of 1 means row 0.
      const int cellY =
          static_cast<int>(std::lround((1 - glyph->uv.yMax()) * static_cast<float>(cells.height())));
      const int left = static_cast<int>(std::lround(pen + glyph->offset.x));
      const int top = baseline - static_cast<int>(std::lround(glyph->offset.y)) - h;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const std::uint8_t ink = cells.GetPixel(cellX + x, cellY + y).a;
          const std::uint8_t under = picture.GetPixel(left + x, top + y).a;
          // Neighbouring glyph cells can overlap; keeping the stronger alpha stops a cell's empty
          // edge from erasing ink already painted.
          if (ink > under) picture.SetPixel(left + x, top + y, engine::Color32(255, 255, 255, ink));
        }
    }
    pen += font.Advance(chars[k], size);
  }
  return picture;
}

}  // namespace Base::Brimwood
