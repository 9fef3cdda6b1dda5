// The interface's draw list turned into quads, without GL: slicing, overlays, radial fills and text
// shadows.
#include "engine/render/CanvasRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/ui/Sprites.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ui::DrawCommand;

class CanvasRendererTest : public testing_support::EngineFixture {
 protected:
  // Declaration order matters: canvas is constructed from renderer, so renderer must be
  // initialised first and destroyed last.
  Renderer renderer{RenderBackend::CreateNull(1280, 720)};
  CanvasRenderer canvas{renderer};
  QuadBatch quads;
};

DrawCommand Panel(ui::Rect rect) {
  DrawCommand c;
  c.rect = rect;
  c.color = Color(0.08f, 0.13f, 0.24f, 0.92f);
  c.sprite = "ui/panel";
  c.imageType = ui::ImageType::Sliced;
  c.border = {16, 16, 16, 16};
  return c;
}

DrawCommand Label(ui::Rect rect, std::u32string_view text) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Glyphs;
  c.rect = rect;
  c.color = Color::white();
  c.pixelSize = 32;
  float x = rect.x;
  // The pen moves before each glyph is stored, so the first sits at rect.x + 20 and the next at
  // rect.x + 40. A space gets an entry like other characters.
  for (char32_t cp : text) c.glyphs.push_back({cp, {x += 20, rect.y + 8}});
  return c;
}

// Nothing is registered by hand, so the sprites must already be known once the fixture's members
// exist.
TEST_F(CanvasRendererTest, RegistersThePaintedSprites) {
  for (const char* name : {"ui/panel", "ui/button", "ui/coin", "ui/star", "ui/padlock"}) {
    const ui::Sprites::Info* info = ui::Sprites::Find(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_GT(info->size.x, 0) << name;
  }
  EXPECT_GT(ui::Sprites::Find("ui/panel")->border.left, 0);
}

TEST_F(CanvasRendererTest, SlicedPanelKeepsItsCornersAndDrawsItsRimOver) {
  canvas.Draw({Panel({100, 100, 400, 300})}, quads);
  // Nine tinted slices, then the nine slices of the untinted rim.
  ASSERT_EQ(quads.quads().size(), 18u);
  const QuadBatch::Quad& corner = quads.quads()[0];
  EXPECT_EQ(corner.rect, Rect(100, 100, 16, 16));
  EXPECT_FLOAT_EQ(corner.uv.x, 0);
  EXPECT_GT(corner.uv.width, 0);
  EXPECT_LT(corner.uv.width, 0.5f);
  // Slices run along x first, so index 4 of the nine is the centre: 400 - 2 · 16 = 368 wide and
  // 300 - 2 · 16 = 268 high.
  const QuadBatch::Quad& middle = quads.quads()[4];
  EXPECT_EQ(middle.rect, Rect(116, 116, 368, 268));
  const QuadBatch::Quad& rim = quads.quads()[9];
  // The rim ignores the panel's tint but keeps its alpha, so it fades together with the panel.
  EXPECT_EQ(rim.color, Color(1, 1, 1, 0.92f));
  EXPECT_NE(rim.texture, corner.texture);
}

TEST_F(CanvasRendererTest, SlicesShrinkTogetherInARectSmallerThanTheirBorders) {
  canvas.Draw({Panel({0, 0, 20, 100})}, quads);
  // The empty middle column is dropped: two columns of three, tinted and rim.
  ASSERT_EQ(quads.quads().size(), 12u);
  // The side borders need 16 + 16 = 32 but only 20 is available, so both shrink by 20/32 to 10.
  // The height of 100 has room, so all three rows remain.
  EXPECT_FLOAT_EQ(quads.quads()[0].rect.width, 10);
  EXPECT_FLOAT_EQ(quads.quads()[1].rect.x, 10);
  EXPECT_FLOAT_EQ(quads.quads()[1].rect.xMax(), 20);
}

TEST_F(CanvasRendererTest, TextOverTheWorldGetsAShadowAndTextOnAPanelDoesNot) {
  struct Case {
    const char* name;
    bool onPanel;
    std::size_t quadsPerGlyph;
  } cases[] = {{"over the world", false, 2}, {"on a panel", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The batch is shared by both cases, and the counts below assume it starts empty.
    quads.Clear();
    std::vector<DrawCommand> list;
    if (c.onPanel) list.push_back(Panel({0, 0, 400, 200}));
    list.push_back(Label({20, 20, 200, 60}, U"87 km"));
    canvas.Draw(list, quads);
    // A panel behind the text contributes nine tinted and nine rim quads before the first glyph.
    const std::size_t before = c.onPanel ? 18 : 0;
    // A space has no ink: four glyphs.
    ASSERT_EQ(quads.quads().size(), before + 4 * c.quadsPerGlyph);
    const QuadBatch::Quad& last = quads.quads().back();
    EXPECT_EQ(last.color, Color::white());
    EXPECT_NE(last.texture, nullptr);
    if (c.quadsPerGlyph == 2) {
      // All four shadows are queued before the four glyphs, so the shadow at index before belongs
      // to the glyph at before + 4. Drawing them first keeps a shadow from covering a neighbouring
      // letter.
      const QuadBatch::Quad& shadow = quads.quads()[before];
      EXPECT_EQ(shadow.color.r, 0);
      EXPECT_LT(shadow.color.a, 1);
      // Below and to the right of the glyph it shadows.
      const QuadBatch::Quad& glyph = quads.quads()[before + 4];
      EXPECT_GT(shadow.rect.xMax(), glyph.rect.xMax());
      EXPECT_LT(shadow.rect.y, glyph.rect.y);
    }
  }
}

TEST_F(CanvasRendererTest, UnknownSpritesDrawAsPlainColourAndEmptyFillsNotAtAll) {
  DrawCommand unknown = Panel({0, 0, 50, 50});
  unknown.sprite = "ui/nothing";
  DrawCommand empty = Panel({0, 0, 50, 50});
  empty.imageType = ui::ImageType::Filled;
  empty.fillAmount = 0;
  canvas.Draw({unknown, empty}, quads);
  // The single quad belongs to the unknown sprite, which loses its slices and rim along with its
  // texture; a fill of 0 adds nothing.
  ASSERT_EQ(quads.quads().size(), 1u);
  EXPECT_EQ(quads.quads()[0].texture, nullptr);
}

TEST_F(CanvasRendererTest, ARadialFillDrawsTheTrianglesOfItsFanOverTheWholeRect) {
  DrawCommand dial = Panel({100, 50, 200, 100});
  // Without a sprite there is no rim, so the quads counted below are the fan alone.
  dial.sprite.clear();
  dial.imageType = ui::ImageType::Filled;
  dial.fillMethod = ui::FillMethod::Radial360;
  dial.fillAmount = 0.25f;
  canvas.Draw({dial}, quads);
  // Centre, bottom middle, lower-left corner, left middle: two triangles.
  ASSERT_EQ(quads.quads().size(), 2u);
  const QuadBatch::Quad& first = quads.quads()[0];
  EXPECT_EQ(first.rect, Rect(100, 50, 200, 100));
  ASSERT_TRUE(first.triangle.has_value());
  // Triangle corners are fractions of the rect, with (0, 0) at its lower left. The quad keeps the
  // full rect, and the triangle picks out the part that is drawn.
  const Vector2 corners[] = {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}};
  for (int i = 0; i < 3; ++i) EXPECT_LT(((*first.triangle)[i] - corners[i]).magnitude(), 1e-5f) << i;

  quads.Clear();
  dial.fillAmount = 1;
  dial.fillMethod = ui::FillMethod::Horizontal;
  canvas.Draw({dial}, quads);
  ASSERT_FALSE(quads.quads().empty());
  EXPECT_FALSE(quads.quads()[0].triangle.has_value()) << "a linear fill is a plain quad";
}

}  // namespace
}  // namespace engine
