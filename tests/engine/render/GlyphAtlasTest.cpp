// Glyph rasterising without GL: which face draws a glyph.
#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GlyphAtlasTest, JapaneseGlyphsAreDrawnByTheFallbackFaceNotAsMissingBoxes) {
  GlyphAtlas atlas;
  const GlyphAtlas::Glyph* missing = atlas.Find(U'\U0010FFFD', false, 40, false);
  ASSERT_NE(missing, nullptr) << "DejaVu draws a box for what no face has";
  for (bool bold : {false, true}) {
    SCOPED_TRACE(bold);
    // Hiragana "a" fills most of its em; the missing-glyph box is a narrow upright rectangle.
    const GlyphAtlas::Glyph* kana = atlas.Find(U'\u3042', bold, 40, false);
    ASSERT_NE(kana, nullptr);
    EXPECT_GT(kana->size.x, 30);
    EXPECT_LT(missing->size.x, 26);
  }
}

}  // namespace
}  // namespace engine
