// The ramp level manager's routes: collected from the level when it starts, found by their first point.
#include "gameplay/ramp/LevelRampManager.h"

#include <gtest/gtest.h>

#include "tests/gameplay/RampLevelFixture.h"

namespace Base::Brimwood {
namespace {

class LevelRampManagerTest : public RampLevelFixture {};

TEST_F(LevelRampManagerTest, TheLevelsRoutesAreFoundByTheirFirstWaypoint) {
  StartLevel();
  ASSERT_EQ(level->waypointContainers.size(), 1u);
  engine::Route& route = *level->waypointContainers.front();
  const std::vector<engine::Transform*> points = route.waypoints();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(level->GetWaypointsContainer(*points.front()), &route);
  EXPECT_EQ(level->GetWaypointsContainer(*points[1]), nullptr);
}

}  // namespace
}  // namespace Base::Brimwood
