// Painting into a texture after it was made, and which rows the renderer must upload again.
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Paint {
  int x, y, width, height;
};

TEST(TextureTest, RemembersWhichRowsEachPaintChanged) {
  // An 8 × 8 texture painted in turn; each case asks what changed since a revision.
  const std::vector<Paint> paints = {{1, 3, 2, 2}, {0, 6, 1, 1}, {6, -1, 4, 3}, {9, 0, 2, 2}};
  Texture texture(Image(8, 8));
  for (const Paint& p : paints) texture.Paint(p.x, p.y, Image(p.width, p.height, Color32(255, 0, 0, 255)));
  // The last paint lies outside the picture: it changes nothing.
  ASSERT_EQ(texture.revision(), 3u);
  struct Case {
    std::uint64_t since;
    Texture::Rows rows;
  } cases[] = {{3, {}}, {2, {0, 2}}, {1, {0, 7}}, {0, {0, 7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since);
    EXPECT_EQ(texture.RowsChangedSince(c.since), c.rows);
  }
  // Clipped paints copy only what lies inside.
  EXPECT_EQ(texture.image().GetPixel(7, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(texture.image().GetPixel(5, 0), Color32(0, 0, 0, 0));
  EXPECT_EQ(texture.image().GetPixel(2, 4), Color32(255, 0, 0, 255));
  EXPECT_EQ(texture.image().GetPixel(3, 4), Color32(0, 0, 0, 0));
}

TEST(TextureTest, AConsumerTooFarBehindIsToldEveryRow) {
  Texture texture(Image(4, 300));
  for (int y = 0; y < 300; ++y) texture.Paint(0, y, Image(1, 1, Color32(255, 255, 255, 255)));
  EXPECT_EQ(texture.RowsChangedSince(0), (Texture::Rows{0, 300}));
  EXPECT_EQ(texture.RowsChangedSince(290), (Texture::Rows{290, 10}));
}

}  // namespace
}  // namespace engine
