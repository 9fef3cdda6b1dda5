// An upgrade bought in the garage changes how the car drives: the next car built from its template is
// faster with a higher top-speed level.
#include <gtest/gtest.h>

#include <memory>

#include "data/profile/DataManager.h"
#include "data/vehicle/VehicleDatas.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/vehicle/CarController.h"
#include "tests/scenes/templates/ContentFixture.h"
#include "tests/support/EngineFixture.h"

namespace scenes {
namespace {

class CarUpgradeDriveTest : public ContentFixture<testing_support::EngineFixture> {
 protected:
  ~CarUpgradeDriveTest() override { Base::DataManager::VehicleDatas.reset(); }

  /// The shipped vehicle record of car 0 with its top speed at `level`.
  static void TopSpeedLevel(int level) {
    auto vehicles = std::make_shared<Base::VehicleDatas>(
        *engine::Resources::LoadSettings<Base::VehicleDatas>("data/VehicleDatas"));
    vehicles->TryGetById("car_0")->topSpeed()->currentLevel(level);
    Base::DataManager::VehicleDatas = vehicles;
  }
  /// Km/h after `seconds` of full throttle from a standstill, on a lane of its own.
  float SpeedAfter(float seconds, float lane) {
    engine::GameObject* object = engine::Instantiate("Car/car_0");
    auto& car = *object->GetComponent<engine::CarController>();
    car.Teleport({lane, 1.0f, -250}, engine::Quaternion::identity());
    StepFrames(30);
    car.throttle = 1;
    StepSeconds(seconds);
    return car.speed();
  }
};

TEST_F(CarUpgradeDriveTest, AHigherTopSpeedLevelGivesAFasterCarOnTheSameRun) {
  TopSpeedLevel(0);
  const float stock = SpeedAfter(14, -6);
  const float stockTop = engine::FindObjectOfType<engine::CarController>()->maxspeed();
  TopSpeedLevel(2);
  const float upgraded = SpeedAfter(14, 6);
  EXPECT_GT(upgraded, stock + 8) << "stock " << stock << " km/h, upgraded " << upgraded << " km/h";
  EXPECT_GT(upgraded, stockTop);  // past what the stock car can reach at all
}

}  // namespace
}  // namespace scenes
