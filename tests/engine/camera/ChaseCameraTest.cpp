#include "engine/camera/ChaseCamera.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/object/GameObject.h"
#include "engine/vehicle/CarController.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace engine {
namespace {

class ChaseCameraTest : public testing_support::EngineFixture {
 protected:
  ChaseCameraTest() {
    testing_support::FlatGround();
    GameObject& view = CreateGameObject("Main Camera");
    camera = &view.AddComponent<Camera>();
    view.AddComponent<CameraBrain>();
  }

  ChaseCamera& Chase(CarController& car) {
    ChaseCamera& chase = CreateGameObject("Chase").AddComponent<ChaseCamera>();
    chase.target = car;
    return chase;
  }

  /// Degrees between the camera's forward and the direction to the car.
  float AngleToCar(const CarController& car) const {
    Vector3 to = car.transform().position() - camera->transform().position();
    return Quaternion::Angle(camera->transform().rotation(), Quaternion::LookRotation(to));
  }

  Camera* camera;
};

TEST_F(ChaseCameraTest, SitsBehindAndAboveTheCarAndLooksAtIt) {
  CarController& car = testing_support::ParkedCar();
  ChaseCamera& chase = Chase(car);
  car.throttle = 1;
  car.steer = 0.3f;  // a curve: behind means behind the heading, not behind +Z
  StepSeconds(3);
  Vector3 back = camera->transform().position() - car.transform().position();
  EXPECT_LT(Vector3::Dot(back, car.transform().forward()), -0.7f * chase.distance);
  EXPECT_GT(back.y, 0.7f * chase.height);
  EXPECT_LT(AngleToCar(car), 15);
  EXPECT_EQ(camera->fieldOfView, chase.baseFieldOfView);
}

TEST_F(ChaseCameraTest, WidensTheViewWhileBoostingAndNarrowsAfter) {
  CarController& car = testing_support::ParkedCar();
  ChaseCamera& chase = Chase(car);
  car.throttle = 1;
  car.boost = true;
  StepSeconds(1.5);
  EXPECT_GT(camera->fieldOfView, chase.boostFieldOfView - 1);
  car.boost = false;
  StepSeconds(1.5);
  EXPECT_LT(camera->fieldOfView, chase.baseFieldOfView + 1);
}

TEST_F(ChaseCameraTest, StaysAboveAHillBehindTheCar) {
  testing_support::StaticBox("Hill", {0, 2, -7}, {20, 4, 6});  // top at 4 m, right where the camera sits
  CarController& car = testing_support::ParkedCar();
  ChaseCamera& chase = Chase(car);
  StepSeconds(1);
  EXPECT_GE(camera->transform().position().y, 4 + chase.groundClearance - 0.01f);
  EXPECT_LT(AngleToCar(car), 30);
}

TEST_F(ChaseCameraTest, KeepsItsClearanceOverGroundJustBelowOrAboveIt) {
  CarController& car = testing_support::ParkedCar();
  ChaseCamera& chase = Chase(car);
  StepSeconds(0.5);
  const Vector3 free = camera->transform().position();
  const float clearance = chase.groundClearance;
  // Ground put under the camera, lower first: each top lifts it to the top plus its clearance.
  const float tops[] = {free.y - clearance / 2, free.y + 1};
  for (const float top : tops) {
    SCOPED_TRACE(top - free.y);
    testing_support::StaticBox("Ground", {free.x, top - 0.5f, free.z}, {2, 1, 2});
    StepSeconds(0.5);
    EXPECT_NEAR(camera->transform().position().y, top + clearance, 1e-3f);
  }
}

TEST_F(ChaseCameraTest, StaysUprightBehindAnUpsideDownCarAndThroughItsRecovery) {
  CarController& car = testing_support::ParkedCar();
  Chase(car);
  StepSeconds(1);
  car.Teleport({0, 1.2f, 0}, Quaternion::Euler(0, 0, 180));
  for (int frame = 0; frame < 4 * 60; ++frame) {  // lying on its roof, then the automatic flip
    StepFrames(1);
    Vector3 back = camera->transform().position() - car.transform().position();
    ASSERT_GT(back.y, 1) << "frame " << frame;
    ASSERT_LT(back.z, -3) << "frame " << frame;
    ASSERT_GT(camera->transform().up().y, 0.8f) << "frame " << frame;
  }
  EXPECT_GT(car.transform().up().y, 0.9f);  // the car did recover
  EXPECT_LT(AngleToCar(car), 15);
}

// The camera keeps what it looked up of its car: a new target is followed by its own motion, and a
// destroyed one leaves the camera where it was.
TEST_F(ChaseCameraTest, FollowsANewTargetByItsOwnTravelAndOutlivesADestroyedOne) {
  CarController& first = testing_support::ParkedCar();
  CarController& second = testing_support::ParkedCar({40, 0, 0});
  second.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // drives along +x
  ChaseCamera& chase = Chase(first);
  first.throttle = second.throttle = 1;
  StepSeconds(1.5);
  chase.target = second;
  StepSeconds(1.5);
  const Vector3 back = camera->transform().position() - second.transform().position();
  EXPECT_LT(Vector3::Dot(back, Vector3::right()), -0.7f * chase.distance) << "behind the second car";
  EXPECT_LT(AngleToCar(second), 15);

  DestroyImmediate(second.gameObject());
  const Vector3 left = camera->transform().position();
  StepSeconds(0.5);
  EXPECT_EQ(camera->transform().position(), left);
}

}  // namespace
}  // namespace engine
