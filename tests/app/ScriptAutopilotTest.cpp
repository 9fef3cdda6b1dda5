// The autopilot entries of an interface script on a level in play: off hands the car back to the player,
// on lets the autopilot drive it again.
#include <gtest/gtest.h>

#include <optional>

#include "app/InterfaceScript.h"
#include "app/ScriptPlayer.h"
#include "engine/vehicle/RouteFollower.h"
#include "tests/scenes/LevelRunFixture.h"

namespace app {
namespace {

class ScriptAutopilotTest : public scenes::LevelRunFixture {
 protected:
  void Play(const char* json) {
    auto& player = engine::CreateGameObject("InterfaceScript").AddComponent<ScriptPlayer>();
    player.Play(*InterfaceScript::Parse(json));
    StepFrames(2);
    EXPECT_TRUE(player.done());
    EXPECT_FALSE(player.failed());
  }
  static engine::RouteFollower* Follower(engine::CarController& car) {
    return car.gameObject().GetComponent<engine::RouteFollower>();
  }
};

TEST_F(ScriptAutopilotTest, SwitchesTheLevelsAutopilotOffAndOnAgain) {
  ASSERT_TRUE(Open("SS0_LV0"));
  engine::CarController& car = *Driving();
  ASSERT_NE(Follower(car), nullptr);

  Play(R"([{"t": 0, "autopilot": false}])");
  EXPECT_FALSE(Follower(car)->enabled());
  EXPECT_TRUE(car.usePlayerInput);
  const auto* pilot = engine::World::Current().FindObjectOfType<scenes::LevelAutopilot>(true);
  ASSERT_NE(pilot, nullptr);
  EXPECT_FALSE(pilot->enabled());

  Play(R"([{"t": 0, "autopilot": true}])");
  EXPECT_TRUE(Follower(car)->enabled());
  EXPECT_FALSE(car.usePlayerInput);
  EXPECT_TRUE(pilot->enabled());
}

}  // namespace
}  // namespace app
