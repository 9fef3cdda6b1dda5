/*
 * Checks how canvases turn a hierarchy of UI elements into a flat list of draw commands in screen
 * pixels. The tests build elements under one or more canvases, collect the commands and compare
 * order, rectangles, colours and glyphs with values worked out by hand. CollectAll gathers the
 * layers of the live canvases, while CollectDrawList gives the layer of one canvas. Screen
 * coordinates start at the lower left with y going up, and an element placed without a position is
 * centred on its parent.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using CanvasTest = UiFixture;

// Reduces a draw list to the names of the objects drawn, so that order and presence can be
// compared in one go. An object that yields several commands appears once for each.
std::vector<std::string> Names(const std::vector<DrawCommand>& list) {
  std::vector<std::string> out;
  for (const DrawCommand& c : list) out.push_back(c.object->name());
  return out;
}

TEST_F(CanvasTest, ScalesTheReferenceResolutionToTheScreen) {
  struct Case {
    Vector2 screen;
    float match;
    // Expected pixels per canvas unit: (width/1920)^(1 - match) * (height/1080)^match. Portrait
    // 1080×1920 at 0.5 gives sqrt(0.5625 * 1.7778) = 1, the narrower width and the greater height
    // cancelling out.
    float scale;
  } cases[] = {
      {{1920, 1080}, 0.5f, 1},
      {{1280, 720}, 0.5f, 2.0f / 3},
      {{2340, 1080}, 0.5f, std::sqrt(2340.0f / 1920)},  // wider than 16:9: the geometric middle
      {{2340, 1080}, 0, 2340.0f / 1920},
      {{2340, 1080}, 1, 1},
      {{1080, 1920}, 0.5f, 1},
  };
  Canvas& canvas = MakeCanvas();
  // A 100×100 button pinned to the upper-right corner.
  RectTransform& corner = Element("Corner", canvas.transform(), {100, 100});
  // With both anchors and the pivot at the upper right, the element's own upper-right corner sits
  // on the screen's. Its lower-left corner is then the screen size less 100 * scale: at 1280×720,
  // 1280 - 66.7 = 1213.3.
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    Canvas::SetScreenSize(c.screen);
    // One canvas serves all the cases and no frame is stepped, so the scale, size and rectangles
    // have to follow a new screen size or match value at once.
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas.canvasSize().x, c.screen.x / c.scale, 0.01f);
    EXPECT_NEAR(canvas.canvasSize().y, c.screen.y / c.scale, 0.01f);
    ExpectRect(Rt(canvas.gameObject()).worldRect(), {0, 0, c.screen.x, c.screen.y}, 0.01f);
    ExpectRect(corner.worldRect(),
               {c.screen.x - 100 * c.scale, c.screen.y - 100 * c.scale, 100 * c.scale, 100 * c.scale}, 0.01f);
  }
}

TEST_F(CanvasTest, DrawsLayersBySortingOrderThenHierarchy) {
  // Created first but with the higher order, so that sorting by order and sorting by hierarchy
  // give different results.
  Canvas& top = MakeCanvas("Top", 5);
  Canvas& base = MakeCanvas("Base", 0);
  Box("TopImage", top.transform(), {10, 10});
  Image& panel = Box("Panel", base.transform(), {100, 100});
  Box("PanelChild", panel.transform(), {10, 10});
  Box("Later", base.transform(), {10, 10});
  // A nested canvas that overrides sorting is a layer of its own, above Top.
  RectTransform& popup = Element("Popup", base.transform(), {50, 50});
  popup.gameObject().AddComponent<Canvas>().overrideSorting = true;
  popup.GetComponent<Canvas>()->sortingOrder = 10;
  popup.gameObject().AddComponent<Image>();
  // Without overriding, a nested canvas draws inline.
  RectTransform& inline_ = Element("Inline", base.transform(), {50, 50});
  // The high order must have no effect while overrideSorting is off; if it counted, Inline would
  // come after Popup.
  inline_.gameObject().AddComponent<Canvas>().sortingOrder = 99;
  inline_.gameObject().AddComponent<Image>();

  EXPECT_EQ(Names(Canvas::CollectAll()),
            (std::vector<std::string>{"Panel", "PanelChild", "Later", "Inline", "TopImage", "Popup"}));
  // Popup hangs below this canvas but is a layer of its own, so the canvas's own list leaves it
  // out.
  EXPECT_EQ(Names(base.CollectDrawList()),
            (std::vector<std::string>{"Panel", "PanelChild", "Later", "Inline"}));
}

// Canvases are found through the ones live, not by searching the world: one disabled, deactivated or
// destroyed drops out at once, and one that comes back keeps its hierarchy place among equal orders.
TEST_F(CanvasTest, OnlyLiveCanvasesAreDrawnAndHitAndOneBackKeepsItsPlace) {
  Canvas& menu = MakeCanvas("Menu");
  Box("MenuBox", menu.transform(), {100, 100});
  Canvas& hud = MakeCanvas("Hud");
  Box("HudBox", hud.transform(), {100, 100});
  // The middle of a 1920×1080 screen, where the two boxes overlap.
  const Vector2 centre(960, 540);
  // Names the topmost graphic under the centre, or "none", so that hit testing is checked against
  // the same set of canvases as drawing.
  auto hit = [&] {
    const Graphic* g = EventSystem::Raycast(centre);
    return g ? g->name() : std::string("none");
  };
  // The steps build on each other: each one starts from the state the previous left, so their
  // order matters. Bringing Menu back after Hud tells hierarchy order from enabling order, since a
  // list kept in enabling order would put Menu on top. Destroying Hud comes last because the `hud`
  // reference is dead afterwards.
  const struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> drawn;
    std::string hit;
  } steps[] = {
      {"both live", [] {}, {"MenuBox", "HudBox"}, "HudBox"},
      {"hud disabled", [&] { hud.SetEnabled(false); }, {"MenuBox"}, "MenuBox"},
      {"menu deactivated too", [&] { menu.gameObject().SetActive(false); }, {}, "none"},
      {"hud enabled again", [&] { hud.SetEnabled(true); }, {"HudBox"}, "HudBox"},
      {"menu back, enabled last",
       [&] { menu.gameObject().SetActive(true); },
       {"MenuBox", "HudBox"},
       "HudBox"},
      {"hud destroyed", [&] { DestroyImmediate(hud.gameObject()); }, {"MenuBox"}, "MenuBox"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(Names(Canvas::CollectAll()), step.drawn);
    EXPECT_EQ(hit(), step.hit);
  }
}

TEST_F(CanvasTest, ColoursFadeWithGroupsAndHiddenThingsAreNotDrawn) {
  Canvas& canvas = MakeCanvas();
  RectTransform& group = Element("Group", canvas.transform(), {100, 100});
  auto& g = group.gameObject().AddComponent<CanvasGroup>();
  g.alpha = 0.5f;
  Image& faded = Box("Faded", group, {10, 10});
  faded.color = {1, 0, 0, 0.8f};
  // The tint multiplies the image's colour and the group's alpha multiplies the result: red 1 *
  // 0.5 = 0.5, alpha 0.8 * 0.5 = 0.4.
  faded.SetTint({0.5f, 1, 1, 1});
  // Four ways to be left out of the list: an inactive object, a disabled image, a fully
  // transparent colour and, further down, a group with alpha 0 above the image.
  Box("Inactive", group, {10, 10}).gameObject().SetActive(false);
  Box("Disabled", group, {10, 10}).SetEnabled(false);
  Box("Clear", group, {10, 10}).color = Color::clear();
  RectTransform& hidden = Element("Hidden", canvas.transform(), {10, 10});
  hidden.gameObject().AddComponent<CanvasGroup>().alpha = 0;
  Box("UnderHidden", hidden, {10, 10});

  std::vector<DrawCommand> list = canvas.CollectDrawList();
  ASSERT_EQ(Names(list), std::vector<std::string>{"Faded"});
  EXPECT_EQ(list[0].color, Color(0.5f, 0, 0, 0.4f));

  RectTransform& inner = Element("Inner", group, {10, 10});
  auto& own = inner.gameObject().AddComponent<CanvasGroup>();
  own.alpha = 0.8f;
  own.ignoreParentGroups = true;
  // With parent groups ignored the alpha stays 0.8; multiplied by the outer 0.5 it would be 0.4.
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(inner.gameObject()), 0.8f);
}

TEST_F(CanvasTest, FilledImagesArriveCutOrCarryTheirFill) {
  Canvas& canvas = MakeCanvas();
  // Centred on a 1920×1080 screen, the bar covers x 860 to 1060 and y 530 to 550.
  Image& bar = Box("Bar", canvas.transform(), {200, 20});
  bar.type = ImageType::Filled;
  bar.fillAmount = 0.25f;
  struct Case {
    FillMethod method;
    int origin;
    Rect rect, uv;
  } cases[] = {
      {FillMethod::Horizontal, 0, {860, 530, 50, 20}, {0, 0, 0.25f, 1}},
      {FillMethod::Horizontal, 1, {1010, 530, 50, 20}, {0.75f, 0, 0.25f, 1}},
      {FillMethod::Vertical, 0, {860, 530, 200, 5}, {0, 0, 1, 0.25f}},
      {FillMethod::Vertical, 1, {860, 545, 200, 5}, {0, 0.75f, 1, 0.25f}},
  };
  for (const Case& c : cases) {
    bar.fillMethod = c.method;
    bar.fillOrigin = c.origin;
    std::vector<DrawCommand> list = canvas.CollectDrawList();
    ASSERT_EQ(list.size(), 1u);
    ExpectRect(list[0].rect, c.rect);
    ExpectRect(list[0].uv, c.uv);
    // The cut is already in the rectangle, so the command goes out as a plain image.
    EXPECT_EQ(list[0].imageType, ImageType::Simple);
  }
  // A radial fill cannot be expressed as a smaller rectangle. The command keeps the full rectangle
  // and carries the origin and amount along, with the amount clamped to 1.
  bar.fillMethod = FillMethod::Radial360;
  bar.fillOrigin = 2;
  bar.fillAmount = 1.5f;
  std::vector<DrawCommand> radial = canvas.CollectDrawList();
  ASSERT_EQ(radial.size(), 1u);
  EXPECT_EQ(radial[0].imageType, ImageType::Filled);
  EXPECT_EQ(radial[0].fillOrigin, 2);
  EXPECT_FLOAT_EQ(radial[0].fillAmount, 1);
  ExpectRect(radial[0].rect, {860, 530, 200, 20});
  bar.fillAmount = 0;
  EXPECT_TRUE(canvas.CollectDrawList().empty());
}

TEST_F(CanvasTest, RegisteredSpritesKeepTheirAspectAndSliceAtScreenScale) {
  Sprites::Register("test/wide", {{200, 100}, {}});
  Sprites::Register("test/panel", {{64, 64}, {8, 8, 8, 8}});
  Canvas::SetScreenSize({1280, 720});
  Canvas& canvas = MakeCanvas();
  Image& icon = Box("Icon", canvas.transform(), {300, 300});
  icon.sprite = "test/wide";
  icon.preserveAspect = true;
  Image& panel = Box("Panel", canvas.transform(), {300, 300});
  panel.sprite = "test/panel";
  panel.type = ImageType::Sliced;
  std::vector<DrawCommand> list = canvas.CollectDrawList();
  ASSERT_EQ(list.size(), 2u);
  ExpectRect(list[0].rect, {540, 310, 200, 100});  // 300×150 canvas units at 2/3 scale, centred
  // The sprite's border of 8 is scaled with the canvas, to about 5.33 pixels, so corners keep
  // their proportion to the rest of the UI.
  EXPECT_NEAR(list[1].border.left, 8 * 2.0f / 3, 1e-4f);
  EXPECT_EQ(list[1].sprite, "test/panel");
  // Sprites are registered through static calls and do not belong to the canvas, so the test
  // removes its own entries.
  Sprites::Clear();
}

TEST_F(CanvasTest, TextBecomesGlyphRunsInsideItsRectangle) {
  Canvas& canvas = MakeCanvas();
  RectTransform& box = Element("Label", canvas.transform(), {400, 100});
  auto& text = box.gameObject().AddComponent<Text>();
  text.SetFontSize(40);
  // Each line, and each change of colour within a line, starts a new glyph run: "one", "two" and
  // the red "red". The tags set the colour and produce no glyphs.
  text.SetText("one\ntwo <color=#FF0000>red</color>\nthree");
  std::vector<DrawCommand> list = canvas.CollectDrawList();
  // Two 46.6-unit lines fit in 100; the third is truncated away.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].glyphs.size(), 3u);  // "one"
  EXPECT_EQ(list[1].glyphs.size(), 3u);  // "two" without the space
  EXPECT_EQ(list[2].color, Color(1, 0, 0, 1));
  Rect rect = box.worldRect();
  for (const DrawCommand& c : list) {
    EXPECT_EQ(c.kind, DrawCommand::Kind::Glyphs);
    EXPECT_FLOAT_EQ(c.pixelSize, 40);
    // Pens are checked against the element's rectangle in screen space, so a run placed in local
    // coordinates would fail here.
    for (const DrawCommand::Glyph& g : c.glyphs) EXPECT_TRUE(rect.Contains(g.pen)) << char(g.codepoint);
  }
  EXPECT_GT(list[0].glyphs[0].pen.y, list[1].glyphs[0].pen.y);  // the first line is above

  text.SetVerticalOverflow(VerticalWrapMode::Overflow);
  // With overflow allowed the third line is kept and adds a fourth run.
  EXPECT_EQ(canvas.CollectDrawList().size(), 4u);
}

}  // namespace
}  // namespace engine::ui
