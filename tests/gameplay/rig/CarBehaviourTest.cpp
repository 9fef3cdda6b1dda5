// The small components a player's car carries: nitro power, air stability, the coasting brake, the
// shadow and the boost wind.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameStateManager.h"
#include "engine/object/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "gameplay/rig/CarBrake.h"
#include "gameplay/rig/CarCOMController.h"
#include "gameplay/rig/CarNitroController.h"
#include "gameplay/rig/CarShadowController.h"
#include "gameplay/rig/WindVfxController.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

// Puts one component at a time on a parked car over flat ground, sets the car's inputs or motion,
// steps frames and reads what the component did to the car or its effects. CarWith builds the pair
// and picks the matching Wire overload by the component's type; CarOf and Body lead back from the
// component to the car it sits on. Frames have to be stepped between an input and its check,
// because the components act as the world runs.
class CarBehaviourTest : public testing_support::EngineFixture {
 protected:
  CarBehaviourTest() { testing_support::FlatGround(); }
  /// A parked car with a `T` on it, the component's car fields set before it wakes.
  template <class T>
  T& CarWith(engine::Vector3 at = {}) {
    // Holds back waking until this function returns, which gives Wire the time to fill the fields
    // the component needs when it wakes.
    engine::World::Build build(world());
    engine::CarController& car = testing_support::ParkedCar(at);
    T& component = car.gameObject().AddComponent<T>();
    Wire(component, car);
    return component;
  }
  static engine::CarController& CarOf(const engine::Component& c) {
    return *c.GetComponent<engine::CarController>();
  }
  static engine::Rigidbody& Body(const engine::Component& c) { return *c.GetComponent<engine::Rigidbody>(); }

 private:
  // The components name their car field differently, so each has its own overload; a new component
  // used with CarWith needs one too.
  static void Wire(CarNitroController& c, engine::CarController& car) { c.car = car; }
  static void Wire(CarCOMController& c, engine::CarController& car) { c.carControllerV3 = car; }
  static void Wire(CarBrake& c, engine::CarController& car) { c.carController = car; }
  static void Wire(CarShadowController& c, engine::CarController& car) {
    c.carController = car;
    c.shadow = car.transform().Find("shadow")->gameObject();
  }
  static void Wire(WindVfxController& c, engine::CarController& car) {
    c.SetTarget(&car);
    c.windVfx = engine::CreateGameObject("Wind", &car.transform());
    // Hidden at first, so that a test sees the component itself turn it on.
    c.windVfx->SetActive(false);
  }
};

TEST_F(CarBehaviourTest, BoostAddsThirtyToTheTopSpeedAndTriplesTheTorqueAndReleasingRestoresBoth) {
  CarNitroController& nitro = CarWith<CarNitroController>();
  engine::CarController& car = CarOf(nitro);
  // One frame lets the component record the car's own figures as its defaults before any boost.
  StepFrames(1);
  const float speed = car.maxspeed(), torque = car.maxEngineTorque();
  EXPECT_EQ(nitro.defaultSpeed, speed);
  EXPECT_EQ(nitro.defaultTorque, torque);
  car.throttle = 1;
  car.boost = true;
  StepFrames(3);
  // Three boosted frames add 30 once, not 30 for each frame.
  EXPECT_EQ(car.maxspeed(), speed + 30);
  EXPECT_EQ(car.maxEngineTorque(), torque * 3);
  car.boost = false;
  StepFrames(3);
  EXPECT_EQ(car.maxspeed(), speed);
  EXPECT_EQ(car.maxEngineTorque(), torque);
}

TEST_F(CarBehaviourTest, WithTheNitroSpentBoostingChangesNothing) {
  CarNitroController& nitro = CarWith<CarNitroController>();
  engine::CarController& car = CarOf(nitro);
  car.nitro = 0;
  car.boost = true;
  StepFrames(3);
  EXPECT_EQ(car.maxspeed(), nitro.defaultSpeed);
  EXPECT_EQ(car.maxEngineTorque(), nitro.defaultTorque);
}

TEST_F(CarBehaviourTest, InTheAirTheMassPointMovesForwardAndTheCarIsPressedDown) {
  CarCOMController& com = CarWith<CarCOMController>();
  // The same car without the component, ten units aside, as the measure for what the component
  // adds.
  engine::CarController& bare = testing_support::ParkedCar({10, 0, 0});
  StepFrames(30);  // settled on its wheels
  const engine::Vector3 origin = com.originCOMPosition;
  EXPECT_EQ(com.carCOM->localPosition(), origin);
  // Both cars are lifted by the same 20 units, so a difference between them in the air comes from
  // the component.
  for (engine::CarController* car : {&CarOf(com), &bare})
    car->Teleport(car->transform().position() + engine::Vector3{0, 20, 0}, engine::Quaternion::identity());
  StepFrames(30);
  ASSERT_FALSE(CarOf(com).isGrounded());
  EXPECT_EQ(com.carCOM->localPosition(), (engine::Vector3{origin.x, origin.y, 0.6f}));
  // 300 N over 1200 kg for half a second: 0.125 m/s faster down, and the nose dips.
  EXPECT_NEAR(Body(bare).velocity().y - Body(com).velocity().y, 0.125f, 0.02f);
  // A lower y in the forward direction means that the nose points further down.
  EXPECT_LT(CarOf(com).transform().forward().y, bare.transform().forward().y);
  // With the 30 frames above this makes 3.5 seconds, while a 20 m fall takes about two, so the car
  // has landed and come to rest on its wheels.
  StepFrames(180);
  ASSERT_TRUE(CarOf(com).isGrounded());
  EXPECT_EQ(com.carCOM->localPosition(), origin);
}

TEST_F(CarBehaviourTest, OnlyACarRollingForwardWithNoPedalGetsTheCoastingBrake) {
  struct Case {
    const char* what;
    float speed;  // m/s along the heading
    float throttle;
    float brake;
    float expected;
  };
  // The brake of 0.1 needs forward motion and both pedals free. A brake the player already holds
  // stays at 0.5 and is neither replaced nor added to.
  const Case cases[] = {
      {"coasting forward", 8, 0, 0, 0.1f},
      {"reversing", -4, 0, 0, 0},
      {"on the throttle", 8, 1, 0, 0},
      {"handbraking", 8, 0, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CarBrake& brake = CarWith<CarBrake>({0, 0, 0});
    engine::CarController& car = CarOf(brake);
    // Lets the car settle on its wheels before it is given a speed.
    StepFrames(20);
    Body(brake).SetVelocity({0, 0, c.speed});
    car.throttle = c.throttle;
    car.brake = c.brake;
    StepFrames(1);
    EXPECT_FLOAT_EQ(car.brake, c.expected);
    // Removed at once because the next case parks its car on the same spot.
    engine::DestroyImmediate(car.gameObject());
  }
}

TEST_F(CarBehaviourTest, TheShadowShowsExactlyWhileTheCarIsGroundedExceptInTheMenu) {
  CarShadowController& shadow = CarWith<CarShadowController>();
  engine::CarController& car = CarOf(shadow);
  StepFrames(5);
  EXPECT_TRUE(shadow.shadow->activeSelf());
  car.Teleport({0, 20, 0}, engine::Quaternion::identity());
  StepFrames(2);
  EXPECT_FALSE(shadow.shadow->activeSelf());
  engine::CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
  // The menu begins while the shadow is hidden, so the landing below would show it again if the
  // component still acted there.
  GameStateManager::Main();
  StepFrames(180);
  ASSERT_TRUE(car.isGrounded());
  EXPECT_FALSE(shadow.shadow->activeSelf());  // left as it was
}

TEST_F(CarBehaviourTest, TheWindShowsWhileTheCarBoostsAndGoesWhenItStops) {
  WindVfxController& wind = CarWith<WindVfxController>();
  engine::CarController& car = CarOf(wind);
  car.throttle = 1;
  car.boost = true;
  StepFrames(2);
  EXPECT_TRUE(wind.windVfx->activeSelf());
  car.boost = false;
  StepFrames(2);
  EXPECT_FALSE(wind.windVfx->activeSelf());
  wind.SetTarget(nullptr);
  // Shown by hand with the boost off: with a target the component would hide it within these two
  // frames.
  wind.windVfx->SetActive(true);
  StepFrames(2);
  EXPECT_TRUE(wind.windVfx->activeSelf());  // without a car it is left alone
}

}  // namespace
}  // namespace Base::Brimwood
