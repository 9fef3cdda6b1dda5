// The glyph atlas through a real GL context: a glyph rasterised after the atlas went up is drawn as well,
// from the rows uploaded for it alone.
#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/object/World.h"
#include "tests/support/RenderFixture.h"

namespace engine {
namespace {

using GlyphAtlasGpuTest = testing_support::RenderFixture;

/// Near-white pixels of `picture` inside the screen rectangle (y up).
int Ink(const Image& picture, const Rect& r) {
  int ink = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
      ink += picture.GetPixel(x, picture.height() - 1 - y).r > 200 ? 1 : 0;
  return ink;
}

TEST_F(GlyphAtlasGpuTest, AGlyphAddedAfterTheFirstUploadIsDrawnToo) {
  REQUIRE_PIXELS();
  Camera& camera = CreateGameObject("Main Camera").AddComponent<Camera>();
  GlyphAtlas atlas;
  auto draw = [&](char32_t codepoint, float x) {
    const GlyphAtlas::Glyph* glyph = atlas.Find(codepoint, true, 80, false);
    EXPECT_NE(glyph, nullptr);
    const Rect at(x, 40, glyph->size.x, glyph->size.y);
    renderer().quads().DrawQuad(at, Color::white(), atlas.texture(), glyph->uv);
    return at;
  };
  const Rect h = draw(U'H', 20);
  const int drawnFirst = Ink(renderer().Capture(camera), h);
  EXPECT_GT(drawnFirst, 1000);
  // Same height and weight: the two glyphs share the shelf, so a wrong row would show as too little ink.
  const Rect m = draw(U'M', 160);
  const Image both = renderer().Capture(camera);
  EXPECT_EQ(Ink(both, h), drawnFirst);
  EXPECT_GT(Ink(both, m), drawnFirst);
}

}  // namespace
}  // namespace engine
