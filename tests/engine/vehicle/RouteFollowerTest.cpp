#include "engine/vehicle/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/Route.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

struct RouteCase {
  const char* name;
  std::vector<Vector3> waypoints;
  int maxFrames;
  /// Furthest the car may stray from the route's line, metres.
  float maxOffset;
  /// Speed range past the waypoint before the last, km/h: a gentle turn is taken fast, a sharp one
  /// slowly.
  float minCornerKmh;
  float maxCornerKmh;
};

class RouteFixture : public testing_support::EngineFixture {
 protected:
  RouteFixture() { testing_support::FlatGround(); }

  Route& MakeRoute(const std::vector<Vector3>& points) {
    GameObject& go = CreateGameObject("Route");
    for (Vector3 p : points) CreateGameObject("Waypoint", &go.transform()).transform().SetPosition(p);
    return go.AddComponent<Route>();
  }

  RouteFollower& Follow(CarController& car, Route& route) {
    RouteFollower& follower = car.gameObject().AddComponent<RouteFollower>();
    follower.route = route;
    return follower;
  }
};

class RouteFollowerTest : public RouteFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteFollowerTest, CompletesTheRouteOnItsLine) {
  const RouteCase& c = GetParam();
  Route& route = MakeRoute(c.waypoints);
  CarController& car = testing_support::ParkedCar();
  car.usePlayerInput = true;  // the follower takes the car over
  RouteFollower& follower = Follow(car, route);
  follower.boostOnStraights = true;
  const int corner = static_cast<int>(c.waypoints.size()) - 2;
  float offset = 0, cornerKmh = 0;
  bool boosted = false;
  int boostBraking = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        Vector3 at = car.transform().position();
        Vector3 onLine = route.ClosestPoint(at);
        offset = std::max(offset, std::hypot(at.x - onLine.x, at.z - onLine.z));
        if (follower.targetWaypoint() <= corner) cornerKmh = car.speed();
        boostBraking += car.boost && car.throttle < 0;
        boosted |= car.isBoosting();
        return follower.finished();
      },
      c.maxFrames));
  EXPECT_FALSE(car.usePlayerInput);
  EXPECT_LT(offset, c.maxOffset);
  EXPECT_GT(cornerKmh, c.minCornerKmh);
  EXPECT_LT(cornerKmh, c.maxCornerKmh);
  EXPECT_TRUE(boosted);
  EXPECT_EQ(boostBraking, 0);
  // Finished, it brakes to a stop near the last waypoint and stays there.
  StepSeconds(4);
  EXPECT_LT(std::abs(car.speed()), 1);
  EXPECT_LT(Vector3::Distance(car.transform().position(), c.waypoints.back()), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteFollowerTest,
    ::testing::Values(
        RouteCase{
            "StraightThenGentleTurn", {{0, 0, 0}, {0, 0, 80}, {15, 0, 130}, {40, 0, 170}}, 900, 2, 80, 200},
        RouteCase{"StraightThenRightAngle", {{0, 0, 0}, {0, 0, 140}, {40, 0, 140}}, 900, 4.5f, 20, 55}),
    [](const auto& info) { return info.param.name; });

// Braking for the last waypoint starts over the kicker: the car must still fly level and land on its
// wheels, not pitch up on the brake and land on its tail.
TEST_F(RouteFollowerTest, FliesLevelOffAKickerAndLandsOnItsWheels) {
  testing_support::Kicker(40, 10, 2);
  Route& route = MakeRoute({{0, 0, 0}, {0, 0, 90}, {0, 0, 110}});
  CarController& car = testing_support::ParkedCar();
  RouteFollower& follower = Follow(car, route);
  follower.boostOnStraights = true;
  bool flown = false, landed = false;
  float worstNoseUp = 0, landingPitch = 0, landingRoll = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        const Transform& body = car.transform();
        if (!car.isGrounded() && body.position().z > 50) {
          flown = true;
          worstNoseUp = std::max(worstNoseUp, body.forward().y);
        } else if (flown && !landed) {
          landed = true;
          landingPitch = body.forward().y;
          landingRoll = body.right().y;
        }
        return follower.finished();
      },
      900));
  ASSERT_TRUE(landed);
  EXPECT_LT(worstNoseUp, std::sin(0.25f));
  EXPECT_LT(std::abs(landingPitch), std::sin(0.25f));
  EXPECT_LT(std::abs(landingRoll), std::sin(0.2f));
  EXPECT_GT(car.transform().up().y, 0.9f);
}

// A level's route tells the follower how fast to take a jump or a bend: from a waypoint limited to
// 70 km/h to the next it drives at about 70, however fast it came, and it speeds up again past them.
TEST_F(RouteFollowerTest, KeepsToTheSpeedLimitsOfWaypoints) {
  Route& route = MakeRoute({{0, 0, 0}, {0, 0, 120}, {0, 0, 150}, {0, 0, 300}, {0, 0, 420}});
  route.speedLimits = {0, 70};
  CarController& car = testing_support::ParkedCar();
  RouteFollower& follower = Follow(car, route);
  follower.boostOnStraights = true;
  follower.braking = 5;
  float slowest = 1000, fastest = 0, fastestAfter = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        const float z = car.transform().position().z;
        if (z > 130 && z < 150) {
          slowest = std::min(slowest, car.speed());
          fastest = std::max(fastest, car.speed());
        }
        if (z > 150 && z < 280) fastestAfter = std::max(fastestAfter, car.speed());
        return follower.finished();
      },
      1800));
  EXPECT_GT(slowest, 62);
  EXPECT_LT(fastest, 77);
  EXPECT_GT(fastestAfter, 100);
}

/// A route that is straight through z = 80 until `change` turns it into a right angle there.
struct CornerChange {
  const char* name;
  std::vector<Vector3> waypoints;
  void (*change)(Transform& holder);
};

class CornerMadeWhileDriving : public RouteFixture, public ::testing::WithParamInterface<CornerChange> {};

// The corners ahead are worked out once, but a corner made under way is braked for at once.
TEST_P(CornerMadeWhileDriving, IsBrakedFor) {
  Route& route = MakeRoute(GetParam().waypoints);
  CarController& car = testing_support::ParkedCar();
  RouteFollower& follower = Follow(car, route);
  bool changed = false;
  float atCorner = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        const float z = car.transform().position().z;
        if (!changed && z > 5) {
          GetParam().change(route.transform());
          changed = true;
        }
        if (z > 70 && follower.targetWaypoint() == 1) atCorner = std::max(atCorner, car.speed());
        return follower.targetWaypoint() == 2;
      },
      900));
  EXPECT_GT(atCorner, 20);
  EXPECT_LT(atCorner, 80) << "braking into the new corner (near 100 km/h when it goes unseen)";
}

INSTANTIATE_TEST_SUITE_P(Routes, CornerMadeWhileDriving,
                         ::testing::Values(CornerChange{"WaypointMoved",
                                                        {{0, 0, 0}, {0, 0, 80}, {0, 0, 300}},
                                                        [](Transform& holder) {
                                                          holder.GetChild(2).SetPosition({-150, 0, 80});
                                                        }},
                                           CornerChange{"WaypointsReordered",
                                                        {{0, 0, 0}, {0, 0, 80}, {0, 0, 300}, {-150, 0, 80}},
                                                        [](Transform& holder) {
                                                          holder.GetChild(3).SetSiblingIndex(2);
                                                        }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RouteFollowerTest, DisablingHandsTheCarBackWithInputsReleased) {
  Route& route = MakeRoute({{0, 0, 0}, {0, 0, 200}});
  CarController& car = testing_support::ParkedCar();
  car.usePlayerInput = true;
  RouteFollower& follower = Follow(car, route);
  StepSeconds(1);
  ASSERT_GT(car.speed(), 5);
  follower.SetEnabled(false);
  EXPECT_TRUE(car.usePlayerInput);
  EXPECT_EQ(car.throttle, 0);
  EXPECT_FALSE(car.boost);
}

}  // namespace
}  // namespace engine
