/*
 * Checks the tween shortcuts for transforms: moving, scaling, rotating, following a path and
 * shaking. Tests start a tween, step frames at 60 a second and compare the pose, either at the end
 * or sampled through OnUpdate. Rotations are compared by the angle between them, since one
 * orientation can have different numbers.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Random.h"
#include "engine/object/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpect.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

// Projects p onto the line and clamps the result to the segment. For a segment from 0 to 4 on the
// x axis and p at 5, t is 20 / 16 = 1.25, clamped to 1, so the distance is 1. The points a and b
// must differ, or the division is by zero.
float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float t = std::clamp(Vector3::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
  return Vector3::Distance(p, a + ab * t);
}

class TransformTweensTest : public testing_support::EngineFixture {
 protected:
  Transform& parent = world().CreateGameObject("Rig").transform();
  Transform& t = world().CreateGameObject("Camera", &parent).transform();

  // The offset parent makes world and local positions differ, so a shortcut that mixes them up
  // misses its target.
  TransformTweensTest() { parent.SetPosition({10, 0, 0}); }
};

TEST_F(TransformTweensTest, ShortcutsReachTheirEndValuesAndTargetTheTransform) {
  Transform& other = world().CreateGameObject("Other", &parent).transform();
  // The same numbers mean different places: t ends at world (1, 2, 3), which is local (-9, 2, 3)
  // under the parent, while `other` ends at local (1, 2, 3).
  DOMove(t, {1, 2, 3}, 0.5f);
  DOLocalMove(other, {1, 2, 3}, 0.5f);
  DOScale(t, 2, 0.5f);
  DORotate(other, {0, 90, 0}, 0.5f);
  EXPECT_TRUE(Tweens::IsTweening(Ref(t)));
  EXPECT_TRUE(Tweens::IsTweening(Ref(other)));
  StepFrames(30);
  ExpectNear(t.position(), {1, 2, 3});
  EXPECT_EQ(other.localPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
  EXPECT_LT(Quaternion::Angle(other.rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
  EXPECT_FALSE(Tweens::IsTweening(Ref(t)));
}

TEST_F(TransformTweensTest, RotationBeyond360SpinsWhereTheFastWayStaysPut) {
  Transform& fast = world().CreateGameObject("Fast").transform();
  DOLocalRotate(t, {0, 0, 720}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
  DOLocalRotate(fast, {0, 0, 720}, 1).SetEase(Ease::Linear);
  // A quarter of the 1 s duration. Beyond360 has turned a quarter of 720 degrees, 180, while the
  // default mode sees 720 as the orientation it already has and does not move.
  StepFrames(15);
  EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0, 0, 180)), 0.01f);
  EXPECT_LT(Quaternion::Angle(fast.localRotation(), Quaternion::identity()), 0.01f);
}

TEST_F(TransformTweensTest, PathStartsAtTheTransformAndPassesThroughEveryWaypointOnACurve) {
  const Vector3 start{0, 1, 0};
  const std::vector<Vector3> waypoints = {{4, 1, 0}, {4, 1, 4}, {0, 3, 4}};
  t.SetPosition(start);
  std::vector<Vector3> visited;
  // The path is given without its starting point, which is where the transform stands. Linear
  // easing keeps the speed even, so the distance covered per frame stays small.
  DOPath(t, waypoints, 10).SetEase(Ease::Linear).OnUpdate([&] { visited.push_back(t.position()); });
  StepFrames(600);
  // One update for each of the 600 frames, with the last already at the end of the path.
  ASSERT_EQ(visited.size(), 600u);
  EXPECT_LT(Vector3::Distance(visited.front(), start), 0.05f);
  ExpectNear(visited.back(), waypoints.back());

  // About 0.02 a frame: every waypoint is passed within a frame's travel.
  for (Vector3 w : waypoints) {
    float nearest = 1e9f;
    for (Vector3 p : visited) nearest = std::min(nearest, Vector3::Distance(p, w));
    EXPECT_LT(nearest, 0.03f);
  }
  // Rounded corners: the path leaves the straight lines between the points.
  float widest = 0;
  // For each visited point takes the distance to the nearest of the three straight legs, then
  // keeps the largest. A path of straight lines would give about 0.
  for (Vector3 p : visited) {
    const float toLines =
        std::min({DistanceToSegment(p, start, waypoints[0]), DistanceToSegment(p, waypoints[0], waypoints[1]),
                  DistanceToSegment(p, waypoints[1], waypoints[2])});
    widest = std::max(widest, toLines);
  }
  EXPECT_GT(widest, 0.1f);
}

TEST_F(TransformTweensTest, ShakesSwingAboutTheOriginalAndRestoreIt) {
  // A pose away from zero, so that returning to the original can be told from a reset.
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalRotation(Quaternion::Euler(10, 20, 30));
  const Vector3 position = t.localPosition();
  const Quaternion rotation = t.localRotation();
  float widestOffset = 0;
  float widestAngle = 0;
  ShakePosition(t, 0.5f, {1, 1, 1}).OnUpdate([&] {
    widestOffset = std::max(widestOffset, Vector3::Distance(t.localPosition(), position));
  });
  ShakeRotation(t, 0.5f, {0, 0, 30}).OnUpdate([&] {
    widestAngle = std::max(widestAngle, Quaternion::Angle(t.localRotation(), rotation));
  });
  StepFrames(30);
  // The lower bounds prove that something moved. The upper ones follow from the strength: 1 on
  // each axis gives at most the square root of 3, and 30 degrees about one axis gives 30 plus
  // rounding.
  EXPECT_GT(widestOffset, 0.2f);
  EXPECT_LE(widestOffset, std::sqrt(3.0f));
  EXPECT_GT(widestAngle, 3);
  EXPECT_LE(widestAngle, 30.01f);
  EXPECT_EQ(t.localPosition(), position);
  EXPECT_LT(Quaternion::Angle(t.localRotation(), rotation), 0.01f);
  EXPECT_FALSE(Tweens::IsTweening(Ref(t)));
}

TEST_F(TransformTweensTest, ShakeIsTheSameForTheSameSeed) {
  auto run = [this] {
    // Seeding before each shake repeats the random numbers it draws. Position is reset as well,
    // because the samples include it.
    Random::InitState(42);
    t.SetLocalPosition(Vector3::zero());
    std::vector<Vector3> visited;
    ShakePosition(t, 0.25f, {1, 1, 1}).OnUpdate([&] { visited.push_back(t.localPosition()); });
    // 15 frames cover the full 0.25 s, so the shake has ended before `visited` goes away and
    // before the second run begins.
    StepFrames(15);
    return visited;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
