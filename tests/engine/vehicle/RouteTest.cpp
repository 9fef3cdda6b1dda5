/*
 * Checks the geometry a route offers over its waypoints: the nearest index, the nearest point on a
 * leg, the next index and a point some distance ahead. Most tests share one L-shaped path, open or
 * looped, whose 10 m legs let the expected points be worked out by hand.
 */
#include "engine/vehicle/Route.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpect.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

class RouteTest : public testing_support::EngineFixture {
 protected:
  // An L: 10 m along +X, then 10 m along +Z.
  Route& Ell(bool looped) {
    GameObject& go = CreateGameObject("Route");
    Route& route = go.AddComponent<Route>();
    route.looped = looped;
    // The waypoints are added after the Route component, so the route has to pick up children that
    // arrive later.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{10, 0, 0}, Vector3{10, 0, 10}}) {
      CreateGameObject("Waypoint", &go.transform()).transform().SetPosition(p);
    }
    return route;
  }
};

TEST_F(RouteTest, WaypointsAreTheChildrenInOrder) {
  Route& route = Ell(false);
  ASSERT_EQ(route.waypointCount(), 3);
  EXPECT_EQ(route.waypoints()[1]->position(), (Vector3{10, 0, 0}));
  // The corner is about 2.2 m away, the end about 8.1 m and the start about 9.2 m.
  EXPECT_EQ(route.ClosestIndex({9, 0, 2}), 1);
}

TEST_F(RouteTest, NextWaypointWrapsOnlyWhenLooped) {
  EXPECT_EQ(Ell(false).NextWaypoint(2), 2);
  EXPECT_EQ(Ell(true).NextWaypoint(2), 0);
  EXPECT_EQ(Ell(true).NextWaypoint(0), 1);
}

struct ClosestCase {
  const char* name;
  bool looped;
  Vector3 from;
  Vector3 expected;
};

class RouteClosestTest : public RouteTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(RouteClosestTest, ClosestPointLiesOnTheNearestSegment) {
  const ClosestCase& c = GetParam();
  // For {3, 0, 5} the first leg is 5 m away. The closing leg runs along x = z, so its nearest
  // point is {4, 0, 4}, about 1.4 m away, and wins when looped.
  ExpectNear(Ell(c.looped).ClosestPoint(c.from), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteClosestTest,
    ::testing::Values(ClosestCase{"OnTheFirstLeg", false, {5, 0, 3}, {5, 0, 0}},
                      ClosestCase{"OnTheSecondLeg", false, {13, 2, 6}, {10, 0, 6}},
                      ClosestCase{"PastTheEnd", false, {10, 0, 15}, {10, 0, 10}},
                      ClosestCase{"OpenIgnoresTheClosingLeg", false, {3, 0, 5}, {3, 0, 0}},
                      ClosestCase{"LoopedUsesTheClosingLeg", true, {3, 0, 5}, {4, 0, 4}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RouteTest, PointAheadWalksAroundCornersAndStopsAtTheEnd) {
  Route& route = Ell(false);
  // The start is first projected onto the leg leading to waypoint 1, giving {2, 0, 0}. Going 12 m
  // uses 8 m to the corner and 4 m up the second leg; 100 m exceeds the 18 m left and stops at the
  // end.
  ExpectNear(route.PointAhead(1, {2, 0, 1}, 3), {5, 0, 0});
  ExpectNear(route.PointAhead(1, {2, 0, 1}, 12), {10, 0, 4});
  ExpectNear(route.PointAhead(1, {2, 0, 1}, 100), {10, 0, 10});
}

TEST_F(RouteTest, EmptyRouteAnswersNeutrally) {
  Route& route = CreateGameObject("Empty").AddComponent<Route>();
  EXPECT_EQ(route.ClosestIndex({1, 2, 3}), std::nullopt);
  EXPECT_EQ(route.ClosestPoint({1, 2, 3}), (Vector3{1, 2, 3}));
  EXPECT_EQ(route.PointAhead(0, {1, 2, 3}, 5), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace engine
