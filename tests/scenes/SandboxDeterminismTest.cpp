// The headless sandbox replays bit for bit: same seed and autopilot, same car pose.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/vehicle/CarController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StuntMeter.h"
#include "tests/support/TempDir.h"

namespace scenes {
namespace {

struct DriveResult {
  engine::Vector3 position;
  engine::Quaternion rotation;
  float maxAirtime;
  float jumpDistance;
};

DriveResult DriveSandbox(int frames) {
  engine::Engine engine(engine::Engine::Options{7});
  RegisterScenes(engine::SceneManager::Get(), Driver::Autopilot);
  EXPECT_TRUE(engine::SceneManager::Get().LoadScene("Sandbox"));
  engine::HeadlessRunner(engine).RunFrames(frames);
  const auto* car = engine.world().FindObjectOfType<engine::CarController>();
  const auto* meter = engine.world().FindObjectOfType<StuntMeter>();
  return {car->transform().position(), car->transform().rotation(), meter->maxAirtime(),
          meter->jumpDistance()};
}

TEST(SandboxTest, TwoRunsGiveBitIdenticalCarPositionsAfter1200Frames) {
  testing_support::TempDir data;
  engine::DataFolder::SetOverride(data.path());
  const DriveResult first = DriveSandbox(1200);
  const DriveResult second = DriveSandbox(1200);
  EXPECT_EQ(std::memcmp(&first.position, &second.position, sizeof(engine::Vector3)), 0)
      << first.position.x << "," << first.position.z << " vs " << second.position.x << ","
      << second.position.z;
  EXPECT_EQ(std::memcmp(&first.rotation, &second.rotation, sizeof(engine::Quaternion)), 0);
  // The run did something worth replaying: the car flew off the kicker (its top edge is at z = 9.7)
  // and came down on the landing ramp, which runs from z = 35 to z = 85.
  EXPECT_GT(first.maxAirtime, 0.5f);
  EXPECT_GT(first.jumpDistance, 35 - 9.7f);
  EXPECT_LT(first.jumpDistance, 85 - 9.7f);
  engine::DataFolder::ClearOverride();
}

}  // namespace
}  // namespace scenes
