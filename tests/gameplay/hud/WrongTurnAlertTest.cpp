// The wrong-way warning on a Dodi Dere route: it follows the route whose points the car passes and warns
// while the car faces away from the next point, grounded and in control.
#include "gameplay/hud/WrongTurnAlert.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/Route.h"
#include "tests/gameplay/RampLevelFixture.h"

namespace Base::Brimwood {
namespace {

class WrongTurnAlertTest : public RampLevelFixture {
 protected:
  /// Route points every 10 m from z = 15, each a trigger across the road.
  static constexpr float kFirstPointZ = 15;
  static constexpr float kPointGap = 10;

  void SetUp() override {
    StartLevel();
    engine::GameObject& holder = engine::CreateGameObject("Route", &level->transform());
    route = holder.AddComponent<engine::Route>();
    for (int i = 0; i < 8; ++i) {
      engine::GameObject& point = engine::CreateGameObject("Point", &holder.transform());
      point.transform().SetPosition({0, 1, kFirstPointZ + kPointGap * static_cast<float>(i)});
      auto& box = point.AddComponent<engine::BoxCollider>();
      box.SetSize({20, 3, 1});
      box.SetTrigger(true);
    }
    level->waypointContainers.push_back(route);
    engine::World::Build build(world());
    alert = car->gameObject().AddComponent<WrongTurnAlert>();
  }
  void DriveTo(float z) {
    car->throttle = 0.6f;
    ASSERT_TRUE(RunUntil([&] { return car->transform().position().z > z; }, 600));
    car->throttle = 0;
  }
  /// The car put down at `z`, turned `degrees` away from +Z (the route's way), `height` above the road.
  void Face(float degrees, float z, float height = 0) {
    car->Teleport({0, 0.75f + height, z}, engine::Quaternion::Euler(0, degrees, 0));
  }
  bool AlertShown() const { return screen->wrongWayAlertContainer->activeSelf(); }

  engine::Ref<engine::Route> route;
  engine::Ref<WrongTurnAlert> alert;
};

TEST_F(WrongTurnAlertTest, PassingTheFirstPointFollowsTheRouteAndEachPointExpectsTheNext) {
  EXPECT_FALSE(alert->waypointsContainer);
  CrossStartLine();
  DriveTo(kFirstPointZ + kPointGap + 1);
  EXPECT_EQ(alert->waypointsContainer.get(), route.get());
  EXPECT_EQ(alert->currentWaypoint, 2);
}

TEST_F(WrongTurnAlertTest, FacingMoreThanAbout134DegreesAwayWarnsAndWithinAbout46ItClears) {
  CrossStartLine();
  DriveTo(kFirstPointZ + kPointGap + 1);
  struct Step {
    float degrees;  // away from the expected point
    bool warned;    // within a second
  };
  const Step steps[] = {{125, false}, {140, true}, {60, true}, {-125, true}, {40, false}, {-60, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.degrees);
    Face(step.degrees, 28);
    StepSeconds(1.05);
    EXPECT_EQ(alert->isWrongWay, step.warned);
    EXPECT_EQ(AlertShown(), step.warned);
  }
}

TEST_F(WrongTurnAlertTest, NothingChangesInTheAirOrBeforeTheStartLine) {
  alert->waypointsContainer = route;  // followed, but the start line is not crossed
  alert->currentWaypoint = 2;
  Face(180, 28);
  StepSeconds(2.1);
  EXPECT_FALSE(alert->isWrongWay);
  session->IsMainMissionStarted(true);
  Face(180, 28, /*height*/ 30);
  StepSeconds(1.05);
  ASSERT_FALSE(car->isGrounded());
  EXPECT_FALSE(alert->isWrongWay);
}

}  // namespace
}  // namespace Base::Brimwood
