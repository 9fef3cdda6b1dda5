// Every car the catalogue ships drives: from its file's figures each one gets up to speed on the flat,
// flies a kicker and lands on its wheels.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Constant.h"
#include "engine/object/World.h"
#include "engine/vehicle/CarController.h"
#include "tests/scenes/templates/ContentFixture.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"

namespace scenes {
namespace {

using namespace Base::Brimwood;

class CarDrivingTest : public ContentFixture<testing_support::EngineFixture> {
 protected:
  static constexpr float kStartZ = -250;
  static constexpr float kKickerZ = -60;
  CarDrivingTest() { testing_support::Kicker(kKickerZ, 10, 2.5f); }
};

TEST_F(CarDrivingTest, EveryCarGetsUpToSpeedFliesTheKickerAndLandsOnItsWheels) {
  for (const CarItemData& item : catalogue().GetCarData().itemDatas) {
    SCOPED_TRACE(item.itemName);
    engine::GameObject* object = engine::Instantiate(Constant::CarTemplate(item.id));
    auto& car = *object->GetComponent<engine::CarController>();
    car.Teleport({0, 1.5f, kStartZ}, engine::Quaternion::identity());
    StepFrames(30);
    car.throttle = 1;
    ASSERT_TRUE(RunUntil([&] { return car.transform().position().z > kKickerZ; }, 60 * 20));
    EXPECT_GT(car.speed(), 90);
    float longestJump = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
      StepFrames(1);
      longestJump = std::max(longestJump, car.airTime());
    }
    EXPECT_GT(longestJump, 0.8f);
    EXPECT_GT(car.transform().up().y, 0.9f);  // upright, not flipped
    EXPECT_TRUE(car.isGrounded());
    EXPECT_GT(car.speed(), 50);
    EXPECT_LT(car.damage(), 50);
    engine::DestroyImmediate(*object);
  }
}

}  // namespace
}  // namespace scenes
