/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a
 * rectangle, how its setters rewrite those fields, and how screen points map into it. Tests give a
 * parent a known size, hang children from it and compare hand-worked numbers with rect(), which is
 * relative to the pivot, and worldRect(). Several tests go on changing the same objects, so the
 * order of their steps matters.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using RectTransformTest = UiFixture;

// The parent is a 400×200 rectangle centred on the world origin (no canvas: world units are local units).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  // Size is the anchors' span of the parent plus sizeDelta: the stretched row gets 400 - 20 by 200
  // - 20. The local rectangle starts at minus pivot × size. In the top-left row the anchor is
  // (-200, 100), so the offset (5, -5) puts the pivot at (-195, 95), and a height of 50 below it
  // gives y = 45.
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect local, world;
  } cases[] = {
      {"centred point anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {100, 50},
       {-50, -25, 100, 50},
       {-40, -5, 100, 50}},
      {"stretched with a margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -20},
       {-190, -90, 380, 180},
       {-190, -90, 380, 180}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {0, -50, 100, 50}, {-195, 45, 100, 50}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-200, 0, 400, 30}, {-200, -90, 400, 30}},
      {"separated anchors, pivot upper right",
       {0.25f, 0.25f},
       {0.75f, 0.75f},
       {1, 1},
       {0, 0},
       {0, 0},
       {-200, -100, 200, 100},
       {-100, -50, 200, 100}},
  };
  RectTransform& parent = Rt(CreateUiObject("Parent"));
  parent.SetSizeDelta({400, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new child for each row, so no fields carry over from the row before.
    RectTransform& rt = Rt(CreateUiObject(c.what, &parent));
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchored);
    ExpectRect(rt.rect(), c.local);
    ExpectRect(rt.worldRect(), c.world);
    // The transform's position is the pivot.
    Vector3 p = rt.position();
    // For the last row this is -100 + 1 × 200 = 100, the right edge, as its pivot is the
    // upper-right corner.
    EXPECT_NEAR(p.x, c.world.x + c.pivot.x * c.world.width, 1e-3f);
    EXPECT_NEAR(p.y, c.world.y + c.pivot.y * c.world.height, 1e-3f);
  }
}

TEST_F(RectTransformTest, SizeAndEdgeSettersKeepTheirPromises) {
  RectTransform& parent = Rt(CreateUiObject("Parent"));
  parent.SetSizeDelta({400, 200});
  RectTransform& stretched = Rt(CreateUiObject("Stretched", &parent));
  stretched.SetAnchors({0, 0}, {1, 1});
  // The anchors already span 400, so a width of 100 needs a sizeDelta of -300; the anchors
  // themselves must not move.
  stretched.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(stretched.rect().width, 100);
  EXPECT_FLOAT_EQ(stretched.sizeDelta().x, -300);
  EXPECT_EQ(stretched.anchorMax(), Vector2(1, 1));

  // Offsets run from the anchor corners to the rectangle's corners: the lower left lands on (-200
  // + 10, -100 + 20), the upper right on (200 - 30, 100 - 40).
  stretched.SetOffsetMin({10, 20});
  stretched.SetOffsetMax({-30, -40});
  ExpectRect(stretched.worldRect(), {-190, -80, 360, 140});

  RectTransform& edge = Rt(CreateUiObject("Edge", &parent));
  // The right edge lies at 200 - 10 = 190, so x is 140; below, the top lies at 100 - 5 = 95, so y
  // is 75.
  edge.SetInsetAndSizeFromParentEdge(Edge::Right, 10, 50);
  edge.SetInsetAndSizeFromParentEdge(Edge::Top, 5, 20);
  ExpectRect(edge.worldRect(), {140, 75, 50, 20});
  // Only the horizontal position changes: the width of 50 and the vertical placement stay.
  edge.SetInsetFromParentEdge(Edge::Left, 0);
  ExpectRect(edge.worldRect(), {-200, 75, 50, 20});
}

TEST_F(RectTransformTest, AnchorsFollowTheParentAndAdoptMovesMadeThroughTransform) {
  RectTransform& parent = Rt(CreateUiObject("Parent"));
  parent.SetSizeDelta({400, 200});
  RectTransform& corner = Rt(CreateUiObject("Corner", &parent));
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetSizeDelta({40, 40});
  ExpectRect(corner.worldRect(), {160, 60, 40, 40});

  // The parent's upper-right corner moves from (200, 100) to (300, 150), and the child keeps its
  // distance from it.
  parent.SetSizeDelta({600, 300});
  ExpectRect(corner.worldRect(), {260, 110, 40, 40});

  // A tween or SetParent moves the transform directly; the anchor fields take the move over.
  corner.SetLocalPosition({250, 100, 0});
  // The pivot now lies at (250, 100) and the anchor at (300, 150); the difference is the new
  // anchored position.
  EXPECT_EQ(corner.anchoredPosition(), Vector2(-50, -50));
  // The pivot stays at (250, 100), so the rectangle shrinks towards its upper-right corner.
  corner.SetSizeDelta({20, 20});
  ExpectRect(corner.worldRect(), {230, 80, 20, 20});
  parent.SetSizeDelta({400, 200});
  // The anchor is back at (200, 100), and the adopted offset puts the pivot at (150, 50).
  ExpectRect(corner.worldRect(), {130, 30, 20, 20});
}

TEST_F(RectTransformTest, ScreenPointsMapThroughScaleAndRotation) {
  RectTransform& parent = Rt(CreateUiObject("Parent"));
  parent.SetSizeDelta({400, 200});
  parent.SetLocalScale({2, 2, 1});
  RectTransform& child = Rt(CreateUiObject("Child", &parent));
  child.SetSizeDelta({100, 20});
  child.SetAnchoredPosition({50, 0});
  ExpectRect(child.worldRect(), {0, -20, 200, 40});
  std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {150, 10});
  ASSERT_TRUE(local);
  // The child's pivot is at (100, 0) in the world, and the parent's scale of 2 is divided out:
  // (150 - 100) / 2 = 25 and 10 / 2 = 5.
  EXPECT_NEAR(local->x, 25, 1e-3f);
  EXPECT_NEAR(local->y, 5, 1e-3f);

  child.SetLocalEulerAngles({0, 0, 90});  // now 20 wide and 100 tall in the parent
  // In the world the child now covers x from 80 to 120 and y from -100 to 100. The second point,
  // (190, 0), was inside before the turn.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(child, {100, 90}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(child, {190, 0}));
  // A zero scale flattens the child to a line and can't be inverted, so there is no local point to
  // return.
  child.SetLocalScale({0, 1, 1});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {100, 0}));
}

}  // namespace
}  // namespace engine::ui
