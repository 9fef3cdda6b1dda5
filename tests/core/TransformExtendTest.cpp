/*
 * Checks the transform helpers: signed angles, layers set down a hierarchy, setters for one
 * coordinate, local scale and scale tweens. Starting values differ between axes where it matters,
 * so a helper that touches the wrong axis shows up in the comparison.
 */
#include "core/TransformExtend.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

using TransformExtendTest = testing_support::EngineFixture;

// Angles above 180 come back less a full turn: 270 reads as 270 - 360 = -90, and 180.5 as -179.5.
// The cases on either side of 180 pin down where the sign flips.
TEST_F(TransformExtendTest, LocalRotationReadsZAbove180AsNegative) {
  engine::Transform& t = world().CreateGameObject("Needle").transform();
  const std::pair<float, float> cases[] = {{0, 0},     {90, 90},  {179.5f, 179.5f}, {180.5f, -179.5f},
                                           {270, -90}, {-30, -30}};
  for (auto [z, expected] : cases) {
    SCOPED_TRACE(z);
    TransformExtend::SetLocalRotation(t, {10, 20, z});
    EXPECT_NEAR(TransformExtend::GetLocalRotation(t).z, expected, 1e-3f);
    EXPECT_NEAR(TransformExtend::GetLocalRotation2D(t), expected, 1e-3f);
    EXPECT_NEAR(TransformExtend::GetLocalRotation(t).x, 10, 1e-3f);
  }
}

TEST_F(TransformExtendTest, SetLayerReachesEveryDescendantAndNothingElse) {
  engine::GameObject& car = world().CreateGameObject("Car");
  engine::GameObject& body = world().CreateGameObject("Body", &car.transform());
  engine::GameObject& wheel = world().CreateGameObject("Wheel", &body.transform());
  engine::GameObject& road = world().CreateGameObject("Road");

  TransformExtend::SetLayer(car.transform(), 8);

  EXPECT_EQ(car.layer, 8);
  EXPECT_EQ(body.layer, 8);
  EXPECT_EQ(wheel.layer, 8);
  EXPECT_EQ(road.layer, 0);
  // GetChilds stops at the direct children, so Wheel is not in its answer although SetLayer
  // reached it.
  EXPECT_EQ(TransformExtend::GetChilds(car.transform()), std::vector<engine::Transform*>{&body.transform()});
}

TEST_F(TransformExtendTest, SingleCoordinateSettersKeepTheOtherCoordinatesInTheirSpace) {
  engine::Transform& parent = world().CreateGameObject("Parent").transform();
  parent.SetPosition({10, 0, 0});
  engine::Transform& child = world().CreateGameObject("Child", &parent).transform();
  child.SetLocalPosition({1, 2, 3});

  // SetX works in world space: with the parent at x = 10, world x = 0 means local x = -10. The
  // next two calls work in local space, which gives local (-10, 5, 4) and world (0, 5, 4).
  TransformExtend::SetX(child, 0);
  EXPECT_EQ(child.localPosition(), (engine::Vector3{-10, 2, 3}));
  TransformExtend::SetLocalY(child, 5);
  TransformExtend::AddLocalZ(child, 1);
  EXPECT_EQ(child.position(), (engine::Vector3{0, 5, 4}));
  TransformExtend::SetScaleY(child, 2);
  EXPECT_EQ(child.localScale(), (engine::Vector3{1, 2, 1}));
}

TEST_F(TransformExtendTest, AnElementsLocalScaleIsSetUnderAScaledParent) {
  engine::GameObject& canvas = engine::ui::CreateUiObject("Canvas");
  canvas.transform().SetLocalScale({2, 2, 2});
  auto& element = static_cast<engine::ui::RectTransform&>(
      engine::ui::CreateUiObject("Element", &canvas.transform()).transform());
  // The value is taken as the local scale, not the world scale: under a parent scaled by 2, 0.5
  // gives a world scale of 1, and (1, 2, 3) gives (2, 4, 6).
  TransformExtend::SetLocalScale(element, 0.5f);
  EXPECT_EQ(element.localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(element.lossyScale(), (engine::Vector3{1, 1, 1}));
  TransformExtend::SetLocalScale(element, 1, 2, 3);
  EXPECT_EQ(element.lossyScale(), (engine::Vector3{2, 4, 6}));
}

TEST_F(TransformExtendTest, ScaleTweensChangeOnlyTheirAxesAndCallBackWhenDone) {
  struct Case {
    const char* name;
    // The full signature selects the matching overload of each tween. A function pointer carries
    // no default arguments, so the call below has to pass the callback and the ease.
    engine::TweenHandle (*tween)(engine::Transform&, float, float, std::function<void()>, engine::Ease);
    engine::Vector3 expected;
  } cases[] = {{"x", &TransformExtend::DOLocalScaleX, {2, 3, 4}},
               {"y", &TransformExtend::DOLocalScaleY, {1, 2, 4}},
               {"xy", &TransformExtend::DOLocalScale, {2, 2, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform& t = world().CreateGameObject(c.name).transform();
    t.SetLocalScale({1, 3, 4});
    int done = 0;
    c.tween(
        t, 2, 0.25f, [&] { ++done; }, engine::Ease::Linear);
    // 0.25 s is 15 frames: the callback must still be waiting after 14 and have run after one
    // more.
    StepFrames(14);
    EXPECT_EQ(done, 0);
    StepFrames(1);
    EXPECT_EQ(t.localScale(), c.expected);
    EXPECT_EQ(done, 1);
  }
}

}  // namespace
}  // namespace Base
