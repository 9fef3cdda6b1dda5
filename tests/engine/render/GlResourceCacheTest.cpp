// Texture uploads through a recording stand-in for GL: a texture goes up whole once, then only the rows
// painted since; the glyph atlas's texture is one of those.
#include "engine/render/GlResourceCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

struct Upload {
  bool whole;
  int y, width, height;
  std::vector<Color32> pixels;  // bottom row first, as GL takes them
};

std::vector<Upload> gUploads;

void Record(bool whole, int y, int width, int height, const void* pixels) {
  const auto* p = static_cast<const Color32*>(pixels);
  gUploads.push_back({whole, y, width, height, std::vector<Color32>(p, p + width * height)});
}

GlFunctions RecordingGl() {
  GlFunctions gl;
  gl.GenTextures = [](int n, unsigned* ids) {
    static unsigned next = 1;
    for (int i = 0; i < n; ++i) ids[i] = next++;
  };
  gl.DeleteTextures = [](int, const unsigned*) {};
  gl.BindTexture = [](unsigned, unsigned) {};
  gl.PixelStorei = [](unsigned, int) {};
  gl.TexParameteri = [](unsigned, unsigned, int) {};
  gl.TexImage2D = [](unsigned, int, int, int width, int height, int, unsigned, unsigned, const void* pixels) {
    Record(true, 0, width, height, pixels);
  };
  gl.TexSubImage2D = [](unsigned, int, int x, int y, int width, int height, unsigned, unsigned,
                        const void* pixels) {
    EXPECT_EQ(x, 0) << "whole rows are uploaded";
    Record(false, y, width, height, pixels);
  };
  return gl;
}

class GlResourceCacheTest : public testing::Test {
 protected:
  // The cache uploads its own white texture first: not counted.
  GlResourceCacheTest() { gUploads.clear(); }

  GlFunctions gl_ = RecordingGl();
  GlResourceCache cache_{gl_};
};

TEST_F(GlResourceCacheTest, ATextureGoesUpWholeOnceThenOnlyTheRowsPaintedSince) {
  auto texture = std::make_shared<Texture>(Image(4, 8));
  const unsigned id = cache_.Upload(texture);
  ASSERT_EQ(gUploads.size(), 1u);
  EXPECT_TRUE(gUploads.back().whole);
  EXPECT_EQ(gUploads.back().height, 8);
  EXPECT_EQ(cache_.Upload(texture), id);
  EXPECT_EQ(gUploads.size(), 1u) << "nothing changed: nothing to upload";

  // Rows 2 and 3 (from the top) painted: GL's rows 4 and 5 (from the bottom), the lower one first.
  texture->Paint(1, 2, Image(2, 1, Color32(255, 0, 0, 255)));
  texture->Paint(0, 3, Image(1, 1, Color32(0, 0, 255, 255)));
  EXPECT_EQ(cache_.Upload(texture), id);
  ASSERT_EQ(gUploads.size(), 2u);
  const Upload& rows = gUploads.back();
  EXPECT_FALSE(rows.whole);
  EXPECT_EQ(rows.y, 4);
  EXPECT_EQ(rows.width, 4);
  EXPECT_EQ(rows.height, 2);
  EXPECT_EQ(rows.pixels[0], Color32(0, 0, 255, 255));
  EXPECT_EQ(rows.pixels[4 + 1], Color32(255, 0, 0, 255));
  EXPECT_EQ(rows.pixels[4 + 0], Color32(0, 0, 0, 0));
  cache_.Upload(texture);
  EXPECT_EQ(gUploads.size(), 2u);
}

TEST_F(GlResourceCacheTest, AGlyphAddedAfterTheAtlasWentUpSendsOnlyItsOwnRows) {
  GlyphAtlas atlas;
  ASSERT_NE(atlas.Find(U'A', false, 40, false), nullptr);
  cache_.Upload(atlas.texture());
  ASSERT_EQ(gUploads.size(), 1u);
  const GlyphAtlas::Glyph* w = atlas.Find(U'W', false, 40, false);
  ASSERT_NE(w, nullptr);
  cache_.Upload(atlas.texture());
  ASSERT_EQ(gUploads.size(), 2u);
  const Upload& rows = gUploads.back();
  EXPECT_FALSE(rows.whole);
  EXPECT_EQ(rows.height, static_cast<int>(w->size.y));
  // The glyph's cell, in GL's rows, is what went up: its uv's v range.
  EXPECT_EQ(rows.y, static_cast<int>(std::lround(w->uv.y * 1024)));
}

}  // namespace
}  // namespace engine
