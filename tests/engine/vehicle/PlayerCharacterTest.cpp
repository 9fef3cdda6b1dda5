/*
 * Steps a walking player through physics frames on flat ground and checks where it ends up, then
 * how it trades control with a car. The walking tests set an input once, step the world and read
 * the transform. The car tests turn on one shared record, the current car in PlayerVehicles:
 * entering a car sets it, the registry's switches act on it, and destroying that car clears it.
 */
#include "engine/vehicle/PlayerCharacter.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace engine {
namespace {

// Feet stand where the ground ray hits, to within the ray's precision against the 600 m ground box.
constexpr float kFeet = 0.005f;

class PlayerCharacterTest : public testing_support::EngineFixture {
 protected:
  PlayerCharacterTest() { testing_support::FlatGround(); }

  // `at` is where the feet go, so y is the height of the surface to stand on: 2 for a platform
  // whose top is at 2 m.
  PlayerCharacter& Walker(Vector3 at) {
    GameObject& go = CreateGameObject("Player");
    go.transform().SetPosition(at);
    return go.AddComponent<PlayerCharacter>();
  }
};

TEST_F(PlayerCharacterTest, WalksAtWalkingSpeedOnTheGround) {
  PlayerCharacter& walker = Walker({0, 0, 0});
  walker.Move({3, 5, 0});  // the vertical part is dropped, the length capped at 1
  StepSeconds(2);
  Vector3 at = walker.transform().position();
  EXPECT_NEAR(at.x, 2 * walker.walkSpeed, 0.1f);
  EXPECT_NEAR(at.y, 0, kFeet);
  EXPECT_NEAR(at.z, 0, 0.01f);
  EXPECT_TRUE(walker.isGrounded());
  // Move's input is held between frames: one call drove the two seconds above, so stopping takes
  // an explicit zero vector.
  walker.Move({});
  StepSeconds(1);
  EXPECT_NEAR(walker.transform().position().x, at.x, 0.01f);
}

TEST_F(PlayerCharacterTest, TurnsAtTurnSpeed) {
  PlayerCharacter& walker = Walker({0, 0, 0});
  walker.Turn(0.5f);
  StepSeconds(1);
  EXPECT_NEAR(walker.transform().eulerAngles().y, 0.5f * walker.turnSpeed, 1);
}

TEST_F(PlayerCharacterTest, StepsUpAKerbButStopsAtAWall) {
  testing_support::StaticBox("Kerb", {0, 0.1f, 3}, {4, 0.2f, 2});  // top at 0.2 m, from z = 2 to 4
  testing_support::StaticBox("Wall", {0, 1, 8}, {4, 2, 1});        // face at z = 7.5
  PlayerCharacter& walker = Walker({0, 0, 0});
  walker.Move({0, 0, 1});
  StepSeconds(0.75);  // 3 m: on the kerb
  EXPECT_NEAR(walker.transform().position().y, 0.2f, kFeet);
  StepSeconds(3);
  EXPECT_NEAR(walker.transform().position().z, 7.5f - walker.radius, 0.05f);
  EXPECT_NEAR(walker.transform().position().y, 0, kFeet);  // back down off the kerb
}

TEST_F(PlayerCharacterTest, FallsOffALedgeAndLands) {
  testing_support::StaticBox("Platform", {0, 1, 0}, {2, 2, 2});  // top at 2 m
  PlayerCharacter& walker = Walker({0, 2, 0});
  StepFrames(1);
  EXPECT_TRUE(walker.isGrounded());
  walker.Move({1, 0, 0});
  // The platform's edge is at x = 1. This wait must succeed first: a walker still up there is
  // grounded, so the next wait would end at once without a fall.
  ASSERT_TRUE(RunUntil([&] { return !walker.isGrounded(); }, 60));
  ASSERT_TRUE(RunUntil([&] { return walker.isGrounded(); }, 120));
  EXPECT_NEAR(walker.transform().position().y, 0, kFeet);
}

TEST_F(PlayerCharacterTest, EntersAndExitsACarHandingOverControl) {
  CarController& car = testing_support::ParkedCar({0, 0, 0});
  // Control starts off, so the check after entering shows that EnterVehicle turned it on.
  car.canControl = false;
  PlayerCharacter& walker = Walker({-3, 0, 0});
  StepFrames(1);
  ASSERT_TRUE(walker.EnterVehicle(car));
  EXPECT_FALSE(walker.gameObject().activeSelf());
  EXPECT_EQ(PlayerVehicles::current(), &car);
  EXPECT_TRUE(car.canControl);
  EXPECT_TRUE(car.usePlayerInput);
  EXPECT_FALSE(walker.EnterVehicle(car));

  // Moving the occupied car shows that the exit spot follows the car's present pose, not the place
  // where the player got in.
  car.Teleport({30, car.transform().position().y, 10}, Quaternion::Euler(0, 90, 0));  // facing +X
  StepFrames(1);
  ASSERT_TRUE(walker.ExitVehicle());
  EXPECT_TRUE(walker.gameObject().activeSelf());
  EXPECT_FALSE(car.canControl);
  StepSeconds(1);
  Vector3 at = walker.transform().position();
  EXPECT_NEAR(at.x, 30, 0.1f);
  EXPECT_NEAR(at.z, 10 + walker.exitDistance, 0.1f);  // the car's left, facing +X, is +Z
  EXPECT_NEAR(at.y, 0, kFeet);
  EXPECT_FALSE(walker.ExitVehicle());
}

TEST_F(PlayerCharacterTest, RegistrySwitchesTheCurrentCarOnly) {
  CarController& first = testing_support::ParkedCar({-5, 0, 0});
  CarController& second = testing_support::ParkedCar({5, 0, 0});
  PlayerVehicles::SetCurrent(&first);
  // Making the second car current takes player input from the first but leaves its canControl and
  // engineRunning alone, which the checks on `first` below rely on.
  PlayerVehicles::SetCurrent(&second);
  EXPECT_FALSE(first.usePlayerInput);
  EXPECT_TRUE(second.usePlayerInput);
  PlayerVehicles::SetControllable(false);
  PlayerVehicles::SetEngineRunning(false);
  EXPECT_FALSE(second.canControl);
  EXPECT_FALSE(second.engineRunning);
  EXPECT_TRUE(first.canControl);
  EXPECT_TRUE(first.engineRunning);
  DestroyImmediate(second.gameObject());
  EXPECT_EQ(PlayerVehicles::current(), nullptr);
  PlayerVehicles::SetControllable(false);  // no current car: nothing happens
  EXPECT_TRUE(first.canControl);
}

}  // namespace
}  // namespace engine
