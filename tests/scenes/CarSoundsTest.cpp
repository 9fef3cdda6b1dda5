// The car's sounds under the silent mixer: the engine hum follows speed and the engine switch, the
// nitro whoosh starts with a boost, the crash thud with a damaging hit, and the tyres stay quiet on a
// straight.
#include "scenes/CarSounds.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/object/World.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/PhysicsObjects.h"
#include "tests/support/SystemFixture.h"

namespace scenes {
namespace {

// Each case drives a parked car on flat ground and reads the audio sources that follow it, with
// the mixer running as the fixture's system. The hum is judged by its pitch and volume, the
// one-off sounds by whether their shared source is playing. Sounds are read after at least one
// stepped frame, because a change to the car's controls or state reaches them only as the world
// advances.
class CarSoundsTest : public testing_support::SystemFixture<engine::AudioMixer> {
 protected:
  CarSoundsTest() {
    testing_support::FlatGround();
    car = &testing_support::ParkedCar();
    sounds = &CarSounds::Build(*car);
    StepFrames(30);
  }
  engine::CarController* car = nullptr;
  CarSounds* sounds = nullptr;
};

TEST_F(CarSoundsTest, TheEngineHumRisesWithSpeedAndStopsWithTheEngine) {
  ASSERT_TRUE(sounds->engineHum->isPlaying());
  EXPECT_NEAR(sounds->engineHum->pitch, CarSounds::kIdlePitch, 0.02f);
  // Taken before the throttle opens, as the baseline for the louder hum below.
  const float idleVolume = sounds->engineHum->volume;
  car->throttle = 1;
  StepSeconds(3);
  EXPECT_GT(car->speed(), 40);
  EXPECT_GT(sounds->engineHum->pitch, CarSounds::kIdlePitch + 0.4f);
  EXPECT_GT(sounds->engineHum->volume, idleVolume) << "louder on the throttle";
  EXPECT_EQ(sounds->squeal->volume, 0) << "no squeal on a straight";
  car->engineRunning = false;
  StepFrames(1);
  // Silence is judged by volume, not by whether the source has stopped playing.
  EXPECT_EQ(sounds->engineHum->volume, 0);
}

TEST_F(CarSoundsTest, TheNitroWhooshStartsWithEachBoost) {
  EXPECT_FALSE(sounds->shots->isPlaying());
  car->throttle = 1;
  car->boost = true;
  StepFrames(2);
  ASSERT_TRUE(car->isBoosting());
  EXPECT_TRUE(sounds->shots->isPlaying());
  // The boost is still requested during this wait, so a whoosh restarted on every boosting frame
  // would still be playing at the end.
  StepSeconds(1.5);
  EXPECT_FALSE(sounds->shots->isPlaying()) << "once per boost, not every frame of it";
  car->boost = false;
  // These frames let the car see the boost released, so that the next request counts as a new
  // boost.
  StepFrames(2);
  car->boost = true;
  StepFrames(2);
  EXPECT_TRUE(sounds->shots->isPlaying());
}

TEST_F(CarSoundsTest, ADamagingHitThuds) {
  testing_support::StaticBox("Wall", car->transform().position() + engine::Vector3{0, 1, 8}, {10, 3, 1});
  car->GetComponent<engine::Rigidbody>()->SetVelocity(car->transform().forward() * 20);
  for (int frame = 0; frame < 60 && car->damage() == 0; ++frame) StepFrames(1);
  ASSERT_GT(car->damage(), 0);
  // The loop ends on the frame the damage appears; one more lets the sounds react even if they
  // updated before the hit was registered.
  StepFrames(1);
  // The nitro whoosh uses this same source, but the case never boosts, so what plays here is not
  // the whoosh.
  EXPECT_TRUE(sounds->shots->isPlaying());
}

}  // namespace
}  // namespace scenes
