// The car's particles: dust on landing a jump, sparks on a damaging impact, a streak while boosting —
// each only for its own event.
#include "scenes/CarEffects.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/object/World.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace scenes {
namespace {

// Each case starts with a parked car on flat ground that already carries its effects, then causes
// one event by moving the car or setting its controls. The frames stepped in the constructor come
// after the effects are built, so the car's settling is over before a case begins, and the first
// case checks that it leaves no particles behind. Emitters are polled between single frames where
// the moment of the event matters.
class CarEffectsTest : public testing_support::EngineFixture {
 protected:
  CarEffectsTest() {
    testing_support::FlatGround();
    car = &testing_support::ParkedCar();
    effects = &CarEffects::Build(*car);
    StepFrames(30);  // settle on the suspension
  }
  /// Which emitters have particles in flight: dust, sparks, streak.
  std::array<bool, 3> Flying() const {
    return {effects->dust->isPlaying(), effects->sparks->isPlaying(), effects->streak->isPlaying()};
  }
  engine::CarController* car = nullptr;
  CarEffects* effects = nullptr;
};

TEST_F(CarEffectsTest, ADropLongerThanAJumpRaisesDustWhenTheCarLands) {
  EXPECT_EQ(Flying(), (std::array<bool, 3>{false, false, false})) << "a parked car throws nothing";
  car->Teleport(car->transform().position() + engine::Vector3{0, 3, 0}, car->transform().rotation());
  bool dustInTheAir = false, dust = false;
  for (int frame = 0; frame < 90 && !dust; ++frame) {
    StepFrames(1);
    // The flag latches, so one early frame of dust is enough to fail the case. It also requires
    // the air time to be back at zero by the first frame that shows dust.
    dustInTheAir = dustInTheAir || (car->airTime() > 0 && effects->dust->isPlaying());
    dust = effects->dust->isPlaying();
  }
  EXPECT_TRUE(dust);
  EXPECT_FALSE(dustInTheAir) << "the dust comes with the landing, not before";
  EXPECT_LT(effects->dust->particles().front().position.y, car->transform().position().y);
}

TEST_F(CarEffectsTest, BoostingDrawsAStreakFromTheTail) {
  car->throttle = 1;
  car->boost = true;
  StepFrames(20);
  ASSERT_TRUE(car->isBoosting());
  EXPECT_EQ(Flying(), (std::array<bool, 3>{false, false, true}));
  // The dot product with the forward vector gives the signed distance along the car: a particle 2
  // units behind the origin gives -2 and passes, one level with it gives 0 and fails.
  const engine::Vector3 tail = effects->streak->particles().back().position - car->transform().position();
  EXPECT_LT(engine::Vector3::Dot(tail, car->transform().forward()), -1) << "behind the car";
  car->boost = false;
  // The wait gives particles already in flight time to end after the boost is released.
  StepFrames(30);
  EXPECT_FALSE(effects->streak->isPlaying()) << "the streak ends with the boost";
}

TEST_F(CarEffectsTest, AHardHitThrowsSparks) {
  // The car is launched along its own forward axis while the wall is offset along world z, so the
  // hit relies on the parked car facing +z. At 20 units a second the 8 units to the wall's centre
  // take at most 0.4 s.
  testing_support::StaticBox("Wall", car->transform().position() + engine::Vector3{0, 1, 8}, {10, 3, 1});
  car->GetComponent<engine::Rigidbody>()->SetVelocity(car->transform().forward() * 20);
  bool sparks = false;
  // Stopping at the first frame with sparks keeps a short burst from being missed.
  for (int frame = 0; frame < 60 && !sparks; ++frame) {
    StepFrames(1);
    sparks = effects->sparks->isPlaying();
  }
  EXPECT_GT(car->damage(), 0);
  EXPECT_TRUE(sparks);
}

}  // namespace
}  // namespace scenes
