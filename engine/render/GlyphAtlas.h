// Glyphs of the interface fonts rasterised on first use into one texture, so that text draws as
// quads of the quad batch. Sharp glyphs for the text itself, blurred ones for soft shadows. Each glyph
// is painted into the texture in place, so the renderer uploads just its rows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

class GlyphAtlas {
 public:
  /// Where a glyph lies in the atlas and how it sits on the pen, in pixels of its rasterised size.
  struct Glyph {
    Rect uv;
    /// From the pen (on the baseline) to the quad's lower-left corner, y up.
    Vector2 offset;
    Vector2 size;
  };

  explicit GlyphAtlas(int side = 1024);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// The glyph at `pixelSize` (whole pixels, at least 1), rasterised on first use; `soft` gives the
  /// blurred shadow version. nullptr for glyphs without ink (spaces) and when the font is missing.
  /// A full atlas starts over empty: textures handed out before keep their glyphs.
  const Glyph* Find(char32_t codepoint, bool bold, int pixelSize, bool soft);
  /// The atlas as a texture: the same one until the atlas starts over, glyphs added since painted in.
  std::shared_ptr<const Texture> texture();
  /// Glyphs known since the atlas last started over (those without ink included).
  std::size_t size() const { return glyphs_.size(); }

 private:
  struct Fonts;
  std::optional<Glyph> Rasterise(char32_t codepoint, bool bold, int pixelSize, bool soft);
  /// Reserves a w × h cell on the shelves; nullopt when the atlas is full.
  std::optional<Vector2> Place(int w, int h);

  /// The texture is first made on the first glyph, not with the atlas: runs that draw no text never
  /// fill its 4 MB.
  std::shared_ptr<Texture> EmptyTexture() const;

  int side_;
  std::unique_ptr<Fonts> fonts_;
  std::unordered_map<std::uint64_t, std::optional<Glyph>> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
