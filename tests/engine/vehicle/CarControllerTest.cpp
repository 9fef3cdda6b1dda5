/*
 * Drives a car through its public inputs in a headless engine and checks the motion that results:
 * top speed, steering, sleep, jumps, crashes and recovery. A test sets inputs, steps the
 * simulation and reads the state back, mostly against bounds instead of exact values. Inputs keep
 * their value until they are changed, so a test that wants the car to coast has to reset them. The
 * last test does without the fixture and compares two runs in engines of their own.
 */
#include "engine/vehicle/CarController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/HeadlessRunner.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/DrivingPreset.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace engine {
namespace {

using testing_support::FlatGround;
using testing_support::Kicker;
using testing_support::ParkedCar;

// The ground is laid in the constructor, so it exists before a test parks a car.
class CarControllerTest : public testing_support::EngineFixture {
 protected:
  CarControllerTest() { FlatGround(); }

  // A car with maxspeed tuned to 90, a speed the tests can approach within a few simulated
  // seconds.
  CarController& SlowCar() {
    CarBlueprint blueprint;
    blueprint.tuning.maxspeed = 90;
    return ParkedCar({}, blueprint);
  }

  Vector3 velocity(CarController& car) { return car.GetComponent<Rigidbody>()->velocity(); }
};

TEST_F(CarControllerTest, FullThrottleTopsOutJustUnderMaxspeed) {
  CarController& car = SlowCar();
  car.throttle = 1;
  StepSeconds(12);
  // For a maxspeed of 90 the accepted window is from 83.7 to 90.
  EXPECT_GT(car.speed(), 0.93f * car.maxspeed());
  EXPECT_LE(car.speed(), car.maxspeed());
  EXPECT_NEAR(car.transform().position().x, 0, 0.5f);  // straight on the flat
}

TEST_F(CarControllerTest, BoostRaisesTopSpeedAndDrainsNitro) {
  CarController& car = SlowCar();
  car.Teleport({0, car.transform().position().y, -290}, Quaternion::identity());  // room to run
  car.throttle = 1;
  StepSeconds(8);
  // Boost starts after eight seconds of plain throttle, so any speed above maxspeed comes from the
  // nitro.
  car.boost = true;
  StepSeconds(4);
  EXPECT_GT(car.speed(), 1.1f * car.maxspeed());
  EXPECT_NEAR(car.nitro, 100 - 4 * car.tuning().nitroPerSecond, 1);
  StepSeconds(3);  // nitro runs out: the car slows toward its normal top speed
  EXPECT_EQ(car.nitro, 0);
  // The boost input is still held; the empty tank alone ends the boosting.
  EXPECT_FALSE(car.isBoosting());
  float spent = car.speed();
  StepSeconds(3);
  EXPECT_LT(car.speed(), spent - 3);
}

TEST_F(CarControllerTest, AddNitroClampsToFull) {
  CarController& car = SlowCar();
  car.nitro = 10;
  car.AddNitro(30);
  EXPECT_EQ(car.nitro, 40);
  car.AddNitro(500);
  // 40 + 500 would be 540, and the tank holds 100.
  EXPECT_EQ(car.nitro, 100);
}

TEST_F(CarControllerTest, TeleportPlacesTheCarAtRest) {
  CarController& car = SlowCar();
  car.throttle = 1;
  car.steer = 0.5f;
  StepSeconds(3);
  // Makes sure the car was really moving, or the zero velocities below would prove nothing.
  ASSERT_GT(velocity(car).magnitude(), 5);
  Quaternion facing = Quaternion::Euler(0, 90, 0);
  car.Teleport({20, 0.73f, 5}, facing);
  // Read before any step, so the pose must match exactly. After a frame of physics only bounds are
  // possible.
  EXPECT_EQ(car.transform().position(), (Vector3{20, 0.73f, 5}));
  EXPECT_EQ(velocity(car), Vector3{});
  EXPECT_EQ(car.GetComponent<Rigidbody>()->angularVelocity(), Vector3{});
  // Without this reset the held throttle and steer would push the car off in the next frame.
  car.throttle = 0;
  car.steer = 0;
  StepFrames(1);
  EXPECT_LT(velocity(car).magnitude(), 0.2f);
  EXPECT_NEAR(car.transform().position().x, 20, 0.01f);
  EXPECT_LT(Quaternion::Angle(car.transform().rotation(), facing), 0.5f);
}

TEST_F(CarControllerTest, ParkedCarSettlesWithoutBouncing) {
  CarController& car = SlowCar();
  // Lets the suspension take up the weight first, so the range measured below leaves out the
  // initial drop.
  StepSeconds(1);
  float low = car.transform().position().y, high = low;
  for (int i = 0; i < 300; ++i) {
    StepFrames(1);
    low = std::min(low, car.transform().position().y);
    high = std::max(high, car.transform().position().y);
    // The assertion stops at the first lifted wheel and names the frame.
    for (int w = 0; w < car.wheelCount(); ++w) ASSERT_TRUE(car.IsWheelGrounded(w)) << "frame " << i;
  }
  EXPECT_LT(high - low, 0.001f);                        // no bounce: it stays within a millimetre for 5 s
  EXPECT_NEAR(car.transform().position().z, 0, 0.02f);  // held by the parking brake
}

struct WakeCase {
  const char* name;
  std::function<void(CarController&)> wake;
  // False for the player getting in: that must wake the car and keep it awake without moving it.
  bool moves;  // the waking sets it going
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as raw bytes.
void PrintTo(const WakeCase& c, std::ostream* out) {
  *out << c.name;
}

// Adds only the parameter interface, because the car fixture already brings the test base class
// and TestWithParam would bring a second one.
class ParkedCarSleep : public CarControllerTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(ParkedCarSleep, SleepsUntilDrivenOrHit) {
  CarController& car = SlowCar();
  car.brake = 0.2f;  // parked with its brakes on
  Rigidbody& body = *car.GetComponent<Rigidbody>();
  // The test cannot go on without a sleeping car, so this is an assertion.
  ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); })) << "nobody drives it: at rest it sleeps";
  const Vector3 parked = car.transform().position();
  StepSeconds(1);
  EXPECT_TRUE(body.IsSleeping());
  // A sleeping body is not moved at all, so exact equality holds after a whole second.
  EXPECT_EQ(car.transform().position(), parked);
  EXPECT_TRUE(car.isGrounded()) << "asleep on its wheels";

  GetParam().wake(car);
  StepSeconds(1);
  if (GetParam().moves) {
    EXPECT_GT(Vector3::Distance(car.transform().position(), parked), 0.3f);
  }
  // Checked a second after the waking, so a car that woke and dozed off again would fail.
  EXPECT_FALSE(body.IsSleeping()) << "it stays awake while driven or moving";
}

// The lambda at the end names each case. GoogleTest accepts only letters, digits and underscores
// there, so the names contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Wakes, ParkedCarSleep,
    ::testing::Values(WakeCase{"Throttle", [](CarController& car) { car.throttle = 1; }, true},
                      WakeCase{"PlayerGetsIn", [](CarController& car) { car.usePlayerInput = true; }, false},
                      WakeCase{"HitFromTheSide",
                               [](CarController& car) {
                                 GameObject& ball = testing_support::Ball(
                                     "Ball", car.transform().position() + Vector3{-1.6f, 0.3f, 0}, 0.6f, 400);
                                 // The ball starts 1.6 to the car's -x side and moves along +x at
                                 // 12, covering that distance in about 0.13 s, well within the
                                 // second that follows.
                                 ball.GetComponent<Rigidbody>()->SetVelocity({12, 0, 0});
                               },
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarControllerTest, ACarWithADriverNeverSleeps) {
  CarController& car = SlowCar();
  // No throttle is given; having the player in the car is what must keep it awake.
  car.usePlayerInput = true;
  StepSeconds(5);
  EXPECT_FALSE(car.GetComponent<Rigidbody>()->IsSleeping()) << "standing still with the player in it";
}

struct SteerCase {
  const char* name;
  float steer;
  // The sign expected in the x of the forward vector once the car has turned.
  float sideSign;
};

class SteeringTest : public CarControllerTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringTest, TurnsTheHeadingTowardTheSteer) {
  CarController& car = SlowCar();
  car.throttle = 0.6f;
  // The car needs some speed first, since steering cannot turn it while it stands still.
  StepSeconds(3);
  car.steer = GetParam().steer;
  StepSeconds(2);
  Vector3 f = car.transform().forward();
  // Multiplying by the sign lets one bound serve both sides: steering left to x = -0.5 gives -0.5
  // × -1 = 0.5.
  EXPECT_GT(f.x * GetParam().sideSign, 0.3f);
  // An up.y of 0.95 means leaning about 18 degrees, so the car has not rolled over in the turn.
  EXPECT_GT(car.transform().up().y, 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Sides, SteeringTest,
                         ::testing::Values(SteerCase{"Right", 1, 1}, SteerCase{"Left", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ControlCase {
  const char* name;
  bool canControl;
  bool engineRunning;
  bool moves;
};

class ControlTest : public CarControllerTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlTest, ThrottleDrivesOnlyWithControlAndEngine) {
  CarController& car = SlowCar();
  car.canControl = GetParam().canControl;
  car.engineRunning = GetParam().engineRunning;
  car.throttle = 1;
  StepSeconds(2);
  // Comparing two booleans checks both outcomes in one line: above 10 when it should drive, at
  // most 10 when it should not.
  EXPECT_EQ(car.speed() > 10, GetParam().moves) << car.speed();
}

INSTANTIATE_TEST_SUITE_P(Switches, ControlTest,
                         ::testing::Values(ControlCase{"Driving", true, true, true},
                                           ControlCase{"NoControl", false, true, false},
                                           ControlCase{"EngineOff", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarControllerTest, KickerGivesAirtimeAndAnUprightLanding) {
  Kicker(60);
  CarController& car = ParkedCar();
  car.throttle = 1;
  // Waits for a recorded jump; without one the checks below would have nothing to measure.
  ASSERT_TRUE(RunUntil([&] { return car.lastJumpAirTime() > 0; }, 900));
  EXPECT_GT(car.lastJumpAirTime(), 0.5f);
  EXPECT_GT(car.lastJumpDistance(), 15);
  car.throttle = 0;
  StepSeconds(3);
  EXPECT_GT(car.transform().up().y, 0.95f);
  EXPECT_TRUE(car.isGrounded());
  // The running air time is back at 0 on the ground, while the last jump's figure had to be above
  // 0 to get this far.
  EXPECT_EQ(car.airTime(), 0);
}

TEST_F(CarControllerTest, UpsideDownCarRightsItself) {
  CarController& car = SlowCar();
  // A heading of 30 degrees with a roll of 180 puts the car on its roof.
  car.Teleport({0, 1.5f, 0}, Quaternion::Euler(0, 30, 180));
  StepSeconds(1);
  // Still on its roof after a second, so the upright pose seen later comes from the car righting
  // itself and not from the drop.
  ASSERT_LT(car.transform().up().y, -0.9f);
  StepSeconds(3);
  EXPECT_GT(car.transform().up().y, 0.95f);
  EXPECT_TRUE(car.isGrounded());
  // Still facing the way it was.
  EXPECT_NEAR(car.transform().eulerAngles().y, 30, 2);
}

TEST_F(CarControllerTest, HardCrashDamagesAndRepairResets) {
  // Centred at 1.5 with a height of 3, the wall reaches down to the ground.
  testing_support::StaticBox("Wall", {0, 1.5f, 40}, {10, 3, 1});
  CarController& car = ParkedCar();
  car.throttle = 1;
  StepSeconds(1);  // a nudge does nothing
  EXPECT_EQ(car.damage(), 0);
  ASSERT_TRUE(RunUntil([&] { return car.damage() > 0; }, 600));
  EXPECT_GT(car.damage(), 20);
  car.Repair();
  EXPECT_EQ(car.damage(), 0);
  // Repair must leave the stability system working as well as clear the damage figure.
  EXPECT_FALSE(car.stabilitySystemBroken());
}

TEST_F(CarControllerTest, PresetsScaleTheBaseTuning) {
  CarController& car = SlowCar();
  auto presets = DrivingPreset::All();
  ASSERT_EQ(CarController::presetNames().size(), presets.size());
  for (int i = 0; i < static_cast<int>(presets.size()); ++i) {
    const DrivingPreset& p = presets[static_cast<std::size_t>(i)];
    car.SetPreset(i);
    EXPECT_EQ(CarController::presetNames()[static_cast<std::size_t>(i)], p.name);
    EXPECT_EQ(car.preset(), i);
    // The factors apply to baseTuning, not to the tuning in force. Otherwise they would pile up as
    // the loop moves on: two presets of 0.5 would end at 0.25.
    EXPECT_FLOAT_EQ(car.tuning().grip, car.baseTuning.grip * p.gripFactor) << p.name;
    EXPECT_FLOAT_EQ(car.tuning().suspensionTravel, car.baseTuning.suspensionTravel * p.travelFactor)
        << p.name;
    EXPECT_FLOAT_EQ(car.tuning().maxEngineTorque, car.baseTuning.maxEngineTorque * p.torqueFactor) << p.name;
  }
  // An index past the end selects the last preset.
  car.SetPreset(99);
  EXPECT_EQ(car.preset(), static_cast<int>(presets.size()) - 1);
}

TEST_F(CarControllerTest, DriftPresetSlidesUnderHandbrake) {
  CarController& car = SlowCar();
  // Chosen by index, so changing the order of the presets changes what this test drives.
  car.SetPreset(2);
  car.throttle = 1;
  StepSeconds(6);
  car.steer = 1;
  // The throttle stays at full while the brake is on.
  car.brake = 1;
  ASSERT_TRUE(RunUntil([&] { return car.isDrifting(); }, 120));
  // Turning right the tail swings out: the car moves to the left of where it points.
  EXPECT_LT(car.driftAngle(), -12);
}

TEST_F(CarControllerTest, WheelModelIsReplacedUnderEveryPivot) {
  CarController& car = SlowCar();
  car.throttle = 1;
  StepSeconds(1);
  // Kept to show that changing the wheels leaves the car's motion alone: equal straight after the
  // swap, and greater a second later.
  Vector3 before = velocity(car);
  car.SetWheelModel(
      {"Custom", [](Transform* parent) -> GameObject& { return CreateGameObject("Custom", parent); }});
  for (int i = 0; i < car.wheelCount(); ++i) {
    Transform* pivot = car.wheelPivot(i);
    ASSERT_NE(pivot, nullptr);
    // Exactly one child means the old model was taken away and not left beside the new one.
    ASSERT_EQ(pivot->childCount(), 1);
    EXPECT_EQ(pivot->GetChild(0).gameObject().name(), "Custom");
  }
  EXPECT_EQ(velocity(car), before);
  StepSeconds(1);
  EXPECT_GT(velocity(car).magnitude(), before.magnitude());
}

TEST_F(CarControllerTest, WheelsSteerAndRollVisibly) {
  CarController& car = SlowCar();
  car.throttle = 1;
  car.steer = 1;
  StepSeconds(0.5);
  Vector3 front = car.wheelPivot(0)->localEulerAngles();
  // Pivot 0 is a front wheel and pivot 2 a rear one: the first must steer, the second only roll.
  Vector3 rear = car.wheelPivot(2)->localEulerAngles();
  // Folds the angle into 0 to 360, so -10 becomes 350 and fails the bound of 90, while 20 stays
  // 20. Only a turn to the right passes.
  EXPECT_GT(std::fmod(front.y + 360, 360), 5);
  EXPECT_LT(std::fmod(front.y + 360, 360), 90);
  EXPECT_NEAR(rear.y, 0, 0.01f);
  EXPECT_NE(rear.x, 0);
}

/// The same inputs in a fresh engine, frame by frame; the car's final pose.
std::vector<float> DriveScript(int frames) {
  // Made before the objects that live in it and, as a local, destroyed when the run returns, so
  // the next run inherits nothing from it.
  Engine engine;
  FlatGround();
  Kicker(50);
  CarController& car = ParkedCar();
  HeadlessRunner runner(engine);
  for (int f = 0; f < frames; ++f) {
    // The inputs depend only on the frame number, so two runs receive the same ones. Boost is on
    // from frame 101 to 199, and the steering swings by 0.4 either way about every 314 frames.
    car.throttle = f < 400 ? 1.0f : -0.5f;
    car.steer = std::sin(static_cast<float>(f) * 0.02f) * 0.4f;
    car.boost = f > 100 && f < 200;
    runner.RunFrames(1);
  }
  Vector3 p = car.transform().position();
  Quaternion q = car.transform().rotation();
  // The order matters to the caller, which reads z at index 2.
  return {p.x, p.y, p.z, q.x, q.y, q.z, q.w, car.speed()};
}

TEST(CarDeterminism, SameInputsGiveBitIdenticalPoses) {
  std::vector<float> first = DriveScript(600);
  std::vector<float> second = DriveScript(600);
  // The sizes must match before memcmp, which would otherwise read past the shorter vector.
  ASSERT_EQ(first.size(), second.size());
  // Compares bytes, which is stricter than ==: 0 and -0 would differ.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // Two cars that never moved would match as well, so the run must also have covered some
  // distance.
  EXPECT_GT(first[2], 50);  // it went somewhere
}

}  // namespace
}  // namespace engine
