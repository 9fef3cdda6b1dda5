// The garage turntable: a swipe spins the car by the swipe's length at a hundred degrees a second, then it
// eases into the slow idle spin; while dragged it does nothing.
#include "gameplay/camera/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/object/World.h"
#include "tests/support/SystemFixture.h"

namespace Base::Brimwood {
namespace {

class RotationTest : public testing_support::SystemFixture<engine::InputSystem> {
 protected:
  RotationTest() {
    engine::GameObject& stand = engine::CreateGameObject("Turntable");
    car = engine::CreateGameObject("Car").transform();
    turntable = stand.AddComponent<Rotation>();
    turntable->Car = car;
    StepFrames(1);
    Reset();
  }
  void Reset() {
    car->SetRotation(engine::Quaternion::identity());
    yaw = 0;
  }
  /// The car's heading change since the last call, degrees (unwrapped).
  float Turned() {
    const float now = car->eulerAngles().y;
    float step = now - last;
    step -= 360.0f * std::round(step / 360.0f);
    last = now;
    yaw += step;
    return yaw;
  }
  void Swipe(float dx) {
    system().InjectPointer({500, 400}, true);
    StepFrames(1);
    system().InjectPointer({500 + dx, 400}, true);
    StepFrames(1);
    system().InjectPointer({500 + dx, 400}, false);
  }

  engine::Ref<engine::Transform> car;
  engine::Ref<Rotation> turntable;
  float yaw = 0;
  float last = 0;
};

TEST_F(RotationTest, IdleTheCarTurnsTenDegreesASecond) {
  StepSeconds(1);
  EXPECT_NEAR(Turned(), 10, 0.5f);
  EXPECT_EQ(turntable->tempDelta, 100);
}

TEST_F(RotationTest, ASwipeTurnsByItsLengthAgainstItsSignThenEasesToTheIdleSpin) {
  Swipe(300);
  last = car->eulerAngles().y;
  yaw = 0;
  EXPECT_FLOAT_EQ(turntable->yPhaseTarget, 30);
  EXPECT_EQ(turntable->rotateDir, -1);
  StepSeconds(0.3);  // 30 degrees at 100 a second
  EXPECT_NEAR(Turned(), -30, 2);
  EXPECT_NEAR(turntable->targetRotation, 0, 2);
  StepSeconds(2);
  const float before = Turned();
  StepSeconds(1);
  EXPECT_NEAR(Turned() - before, -10, 0.5f);  // back to the idle spin, now the other way
}

TEST_F(RotationTest, WhileDraggedTheCarNeitherReactsNorSpins) {
  turntable->isDrag = true;
  last = car->eulerAngles().y;
  Swipe(300);
  StepSeconds(1);
  EXPECT_NEAR(Turned(), 0, 1e-3f);
  EXPECT_EQ(turntable->targetRotation, 0);
}

}  // namespace
}  // namespace Base::Brimwood
