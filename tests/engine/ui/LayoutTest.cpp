/*
 * Checks the sizes and positions that layout groups give their children, and the size that a
 * ContentSizeFitter gives its own rectangle. A test builds a small tree under the canvas, sets
 * fields on the components, and must then run a layout pass before it reads a rectangle. That pass
 * is mostly ForceRebuildLayoutImmediate, but one test calls the group's own steps by hand and
 * another lets CollectDrawList do the work. In world rectangles y grows upward and marks the
 * bottom edge, so columns and grids are checked from yMax down.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class LayoutTest : public UiFixture {
 protected:
  Canvas& canvas = MakeCanvas();

  /// A panel hanging from the canvas's upper-left corner.
  RectTransform& Panel(Vector2 size) {
    RectTransform& rt = Element("Panel", canvas.transform(), size);
    // With anchor and pivot both at the upper-left corner, a fitter that changes the size grows
    // the panel right and down. The left edge stays at x = 0, which the expected x values rely on.
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({0, 0});
    return rt;
  }
  // Mind the order, with the minimum last: Sized(row, "B", 100, 1, 50) prefers 100, takes one
  // share of spare room and can shrink to 50. The element's own width of 10 plays no part in the
  // expected results.
  LayoutElement& Sized(RectTransform& parent, const std::string& name, float preferred, float flexible,
                       float min = -1) {
    auto& e = Element(name, parent, {10, 10}).gameObject().AddComponent<LayoutElement>();
    e.minWidth = min;
    e.preferredWidth = preferred;
    e.flexibleWidth = flexible;
    return e;
  }
};

TEST_F(LayoutTest, VerticalGroupStacksMeasuredLabelsAndTheFitterHugsThem) {
  RectTransform& panel = Panel({600, 10});
  auto& column = panel.gameObject().AddComponent<VerticalLayoutGroup>();
  // Left, right, top, bottom: the labels get 600 - 10 - 10 = 580 in width, and the height gains 20
  // above and 30 below.
  column.padding = {10, 10, 20, 30};
  column.spacing = 5;
  column.childForceExpandHeight = false;
  panel.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  const char* texts[] = {"Settings", "Music volume and sound effects can be changed here at any time", "OK"};
  std::vector<Text*> labels;
  for (const char* s : texts) {
    auto& t = Element(s, panel, {10, 10}).gameObject().AddComponent<Text>();
    t.SetFontSize(40);
    t.SetText(s);
    labels.push_back(&t);
  }
  // Widths have to be settled before heights: the long label's height depends on the 580 it is
  // given, the column's height on that label, and the panel's on the column.
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

  // The first and last labels take one line each, so this height stands for both in the sums
  // below.
  float line = labels[0]->preferredHeight();
  float wrapped = labels[1]->preferredHeight();
  EXPECT_GE(wrapped, 2 * line - 1e-3f);  // measured at the 580 the group gave it
  EXPECT_FLOAT_EQ(panel.rect().height, 20 + 30 + 2 * line + wrapped + 2 * 5);
  float top = panel.worldRect().yMax() - 20;
  for (Text* t : labels) {
    Rect r = static_cast<RectTransform&>(t->transform()).worldRect();
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.width, 580);
    EXPECT_NEAR(r.yMax(), top, 1e-3f);
    // The next label's top lies one spacing below this one's bottom edge.
    top = r.y - 5;
  }

  // Without an explicit rebuild, drawing brings the layout up to date.
  labels[2]->SetText("OK\nCancel");
  canvas.CollectDrawList();
  // The last label now has two lines, so single lines count three times instead of twice; the
  // padding, the wrapped label and the two gaps are unchanged.
  EXPECT_FLOAT_EQ(panel.rect().height, 20 + 30 + 3 * line + wrapped + 2 * 5);
}

TEST_F(LayoutTest, HorizontalGroupGrowsFromMinimumToPreferredThenSharesByFlexibleSize) {
  RectTransform& row = Panel({700, 50});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // With forced expansion off, only the flexible widths share out spare room, so A, with 0, must
  // stay at 100.
  group.childForceExpandWidth = false;
  Sized(row, "A", 100, 0, 50);
  Sized(row, "B", 100, 1, 50);
  Sized(row, "C", 100, 2, 50);
  // The widths add up to 150 at minimum and 300 preferred. At 700 the spare 400 is split 0 : 1 :
  // 2, so B gains 133.3 and C 266.7. At 225 the row is (225 - 150) / 150 = half way, so each child
  // gets 50 + 25. At 100 the children keep 50 each and run past the row's end.
  struct Case {
    float width;
    float a, b, c;
  } cases[] = {
      {700, 100, 100 + 400.0f / 3, 100 + 800.0f / 3},  // spare room by flexible share
      {300, 100, 100, 100},                            // exactly preferred
      {225, 75, 75, 75},                               // half way from minimum to preferred
      {100, 50, 50, 50},                               // never below the minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    row.SetSizeDelta({c.width, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    float expected[] = {c.a, c.b, c.c};
    // No spacing is set, so each child starts where the one before it ends.
    float x = 0;
    for (int i = 0; i < 3; ++i) {
      Rect r = static_cast<RectTransform&>(row.GetChild(i)).worldRect();
      EXPECT_NEAR(r.width, expected[i], 1e-3f);
      EXPECT_NEAR(r.x, x, 1e-3f);
      EXPECT_NEAR(r.height, 50, 1e-3f);  // expanded across the row
      x += expected[i];
    }
  }
}

TEST_F(LayoutTest, UncontrolledChildrenKeepTheirSizeAndFollowTheAlignment) {
  RectTransform& row = Panel({400, 100});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.childControlWidth = group.childControlHeight = false;
  group.childForceExpandWidth = group.childForceExpandHeight = false;
  group.spacing = 20;
  group.childAlignment = TextAnchor::MiddleCenter;
  Element("A", row, {50, 40});
  Element("B", row, {30, 60});
  // One group by hand, the way a refresher recomputes a group without a full rebuild.
  group.CalculateLayoutInputHorizontal();
  // Each axis is measured before it is set, and the horizontal one goes first, because a height
  // can depend on the width given, as with wrapped text.
  group.SetLayoutHorizontal();
  group.CalculateLayoutInputVertical();
  group.SetLayoutVertical();
  Rect top = Rt(row.gameObject()).worldRect();
  // The content is 50 + 20 + 30 = 100 wide, so centring it in 400 leaves 150 on the left, and the
  // second child starts at 150 + 50 + 20 = 220. Each child is centred in height by itself: (100 -
  // 40) / 2 = 30 and (100 - 60) / 2 = 20.
  ExpectRect(static_cast<RectTransform&>(row.GetChild(0)).worldRect(), {150, top.y + 30, 50, 40});
  ExpectRect(static_cast<RectTransform&>(row.GetChild(1)).worldRect(), {220, top.y + 20, 30, 60});
  // Along the row the sizes and the spacing add up; across it the tallest child decides.
  EXPECT_FLOAT_EQ(group.preferredSize(Axis::Horizontal), 100);
  EXPECT_FLOAT_EQ(group.preferredSize(Axis::Vertical), 60);
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
  RectTransform& panel = Panel({330, 10});
  auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 5};
  panel.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  // The cells start at 1 × 1, so the 100 × 50 checked below can only come from cellSize.
  for (int i = 0; i < 5; ++i) Element("Cell" + std::to_string(i), panel, {1, 1});
  struct Case {
    GridLayoutGroup::Constraint constraint;
    int count;
    int columns;
  } cases[] = {{GridLayoutGroup::Constraint::Flexible, 0, 3},  // 3 × 100 + 2 × 10 fits 330 exactly
               {GridLayoutGroup::Constraint::FixedColumnCount, 2, 2},
               {GridLayoutGroup::Constraint::FixedRowCount, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Division rounded up: five cells in 3 columns give 7 / 3 = 2 rows, and in 2 columns 6 / 2 =
    // 3. The panel is then 105 or 160 high, with one gap fewer than there are rows.
    int rows = (5 + c.columns - 1) / c.columns;
    EXPECT_FLOAT_EQ(panel.rect().height, rows * 50 + (rows - 1) * 5);
    Rect p = panel.worldRect();
    for (int i = 0; i < 5; ++i) {
      Rect r = static_cast<RectTransform&>(panel.GetChild(i)).worldRect();
      // A step is the cell plus its spacing, 110 across and 55 down. The final 50 goes from the
      // cell's top edge to its bottom edge, where y is measured.
      ExpectRect(r, {p.x + (i % c.columns) * 110.0f, p.yMax() - (i / c.columns) * 55.0f - 50, 100, 50});
    }
  }
}

// No group is involved here: text and fitter sit on the same object, and the fitter replaces the
// starting 10 × 10 with the size the text asks for.
TEST_F(LayoutTest, FitterSizesALabelToItsText) {
  RectTransform& rt = Panel({10, 10});
  auto& text = rt.gameObject().AddComponent<Text>();
  text.SetFontSize(48);
  text.SetText("12,345");
  auto& fitter = rt.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  EXPECT_FLOAT_EQ(rt.rect().width, text.preferredWidth());
  EXPECT_FLOAT_EQ(rt.rect().height, text.preferredHeight());
  // A layout element of higher priority wins over the measurement.
  rt.gameObject().AddComponent<LayoutElement>().preferredWidth = 300;
  LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  EXPECT_FLOAT_EQ(rt.rect().width, 300);
}

}  // namespace
}  // namespace engine::ui
