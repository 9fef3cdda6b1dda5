// The headless sandbox replays bit for bit: same seed and autoplay input, same car position.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/input/InputSystem.h"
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
  float maxAirtime;
};

DriveResult DriveSandbox(int frames) {
  engine::Engine engine(engine::Engine::Options{7});
  RegisterScenes(engine::SceneManager::Get());
  engine::InputSystem input(engine);
  input.PlayScript(*AutoplayScript("Sandbox"));
  EXPECT_TRUE(engine::SceneManager::Get().LoadScene("Sandbox"));
  engine::HeadlessRunner(engine).RunFrames(frames);
  const auto* car = engine.world().FindObjectOfType<engine::CarController>();
  const auto* meter = engine.world().FindObjectOfType<StuntMeter>();
  return {car->transform().position(), meter->maxAirtime()};
}

TEST(SandboxTest, TwoRunsGiveBitIdenticalCarPositionsAfter1200Frames) {
  testing_support::TempDir data;
  engine::DataFolder::SetOverride(data.path());
  const DriveResult first = DriveSandbox(1200);
  const DriveResult second = DriveSandbox(1200);
  EXPECT_EQ(std::memcmp(&first.position, &second.position, sizeof(engine::Vector3)), 0)
      << first.position.x << "," << first.position.z << " vs " << second.position.x << ","
      << second.position.z;
  // The run did something worth replaying: the car flew off the kicker.
  EXPECT_GT(first.maxAirtime, 0.5f);
  engine::DataFolder::ClearOverride();
}

}  // namespace
}  // namespace scenes
