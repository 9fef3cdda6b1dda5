// Glyph rasterising without GL: which face draws a glyph, when the fallback face is read.
#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Font.h"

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

// The fallback face is 8 MB: Latin text is measured and drawn without reading it. In a process of its own,
// since each face is read once per process.
TEST(GlyphAtlasTest, TheFallbackFaceIsReadOnlyForTheFirstGlyphTheMainFacesLack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        GlyphAtlas atlas;
        bool drawn = true;
        for (bool bold : {false, true}) {
          const ui::Font& face = ui::Font::Get(bold);
          static_cast<void>(face.Kerning(U'P', U'l', 40));
          drawn = drawn && face.Advance(U'P', 40) > 0;
          for (bool soft : {false, true}) drawn = drawn && atlas.Find(U'P', bold, 40, soft) != nullptr;
        }
        const bool latinLeftItUnread = !ui::Font::FallbackLoaded();
        const bool kana = atlas.Find(U'\u3042', false, 40, false) != nullptr;
        std::exit(drawn && latinLeftItUnread && kana && ui::Font::FallbackLoaded() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
