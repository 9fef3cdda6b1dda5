// A car jump level played on its shipped file through its mode scene, the way `stuntline --level
// JUMP_LV<n>` plays it: the level's start, end and ground volumes answer only to the player's car, and a
// car that comes off the run-up onto the ground below fails the run with no coins and its result line
// says so.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Constant.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/jump/JumpGameManager.h"
#include "gameplay/jump/PlayerCarLayers.h"
#include "gameplay/jump/TriggerEndController.h"
#include "gameplay/jump/TriggerStartController.h"
#include "tests/scenes/LevelRunFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace scenes {
namespace {

using Base::Brimwood::Constant;
using Base::Brimwood::FinishType;
using Base::Brimwood::JumpGameManager;

class JumpLevelRunTest : public LevelRunFixture {
 protected:
  static JumpGameManager& Jump() { return *JumpGameManager::Current(); }
  template <class Volume>
  static engine::Transform& VolumeOf() {
    return engine::World::Current().FindObjectOfType<Volume>()->transform();
  }
  nlohmann::json Line() const { return nlohmann::json::parse(run->Report(1, 1, 1, false)); }
};

TEST_F(JumpLevelRunTest, TheLevelsStartEndAndGroundVolumesAnswerOnlyToThePlayersCar) {
  ASSERT_TRUE(Open("JUMP_LV0"));
  engine::Transform& start = VolumeOf<Base::Brimwood::TriggerStartController>();
  engine::Transform& end = VolumeOf<Base::Brimwood::TriggerEndController>();
  EXPECT_EQ(start.gameObject().layer, Base::Brimwood::kPlayerCarVolumeLayer);
  EXPECT_EQ(end.gameObject().layer, Base::Brimwood::kPlayerCarVolumeLayer);
  // Props tagged like the car fall through both volumes before the car gets there, the one at the lip on
  // down to the field.
  std::vector<engine::GameObject*> props;
  for (engine::Transform* volume : {&start, &end}) {
    props.push_back(&testing_support::Ball("Prop", volume->position() + engine::Vector3{2, -1.5f, 0}));
    props.back()->tag = std::string(Constant::PLAYER_TAG);
  }
  StepSeconds(2.6);
  ASSERT_LT(props[1]->transform().position().y, 2) << "the prop at the lip has not reached the field";
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::Play);
  EXPECT_FALSE(Jump().isTriggered);
  EXPECT_FALSE(Jump().isStart);
  EXPECT_FALSE(Jump().IsJumping());
  EXPECT_EQ(Jump().counterTime, JumpGameManager::kCountdownSeconds);
  // The autopilot's car does start the countdown.
  ASSERT_TRUE(RunUntil([] { return Jump().isStart; }, 20 * 60));
}

TEST_F(JumpLevelRunTest, ComingOffTheRunUpOntoTheGroundFailsWithNoCoinsAndGameOverThreeSecondsLater) {
  ASSERT_TRUE(Open("JUMP_LV0"));
  ASSERT_TRUE(RunUntil([] { return Jump().isStart; }, 20 * 60));
  // Beside the run-up, just above the ground the deck stands on.
  engine::CarController* car = Driving();
  ASSERT_NE(car, nullptr);
  const engine::Vector3 on = car->transform().position();
  car->Teleport({on.x + 30, 1.5f, on.z}, car->transform().rotation());
  ASSERT_TRUE(
      RunUntil([] { return Base::GameStateManager::CurrentState() == GameState::WaitGameOver; }, 120));
  EXPECT_EQ(Jump().GetFinishType(), FinishType::Fail);
  StepSeconds(2.8);
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::WaitGameOver);
  StepSeconds(0.4);
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::GameOver);
  const nlohmann::json line = Line();
  EXPECT_EQ(line["level"], "JUMP_LV0");
  EXPECT_EQ(line["result"], "GameOver");
  EXPECT_EQ(line["finish_type"], "Fail");
  EXPECT_EQ(line["coins"], 0);
  for (const char* key : {"distance", "frames", "sim_seconds", "wall_seconds"})
    EXPECT_TRUE(line.contains(key)) << key;
}

}  // namespace
}  // namespace scenes
