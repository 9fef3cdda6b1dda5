// The player's upgrades scale the handling a car is built with: each by its value's growth from level 0.
#include "gameplay/rig/CarHandling.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/profile/DataManager.h"
#include "data/vehicle/VehicleBase.h"
#include "data/vehicle/VehicleDatas.h"

namespace Base::Brimwood {
namespace {

// Checks how upgrade levels turn into a car's tuning figures, first through CarHandling::Apply
// with a vehicle built here, then through ForCar, which finds the vehicle in the player's data.
// Upgrade makes an item with four levels whose value grows evenly from base to max, and the factor
// expected is that value divided by base. ForCar reads the static DataManager::VehicleDatas, so
// the tests that use it set or clear that first.
UpgradeItem Upgrade(const char* id, float base, float max, int level) {
  UpgradeItem item;
  item.id = id;
  item.valueBase = base;
  item.valueMax = max;
  item.maxLevel = 4;
  item.currentLevel(level);
  return item;
}

TEST(CarHandlingTest, EachUpgradeScalesItsFiguresByItsGrowthFromLevelZero) {
  const engine::CarTuning base;
  struct Case {
    const char* what;
    UpgradeItem upgrade;
    // A pointer to member lets each row name the one figure it checks.
    float engine::CarTuning::*figure;
    float expected;
  };
  // Level 2 of 4 between 200 and 240 is 220, and 220 / 200 = 1.1; level 1 between 40 and 56 is 44,
  // again 1.1. Level 9 is held at 4, so it gives 240 / 200 = 1.2. Nitro divides by its factor
  // because the figure is the amount used per second, and using less makes it last longer.
  const Case cases[] = {
      {"top speed level 2 of 200..240", Upgrade(VehicleBase::kTopSpeed, 200, 240, 2),
       &engine::CarTuning::maxspeed, base.maxspeed * 1.1f},
      {"acceleration level 4 of 30..45", Upgrade(VehicleBase::kAcceleration, 30, 45, 4),
       &engine::CarTuning::maxEngineTorque, base.maxEngineTorque * 1.5f},
      {"handling level 1 of 40..56: grip", Upgrade(VehicleBase::kHandling, 40, 56, 1),
       &engine::CarTuning::grip, base.grip * 1.1f},
      {"handling level 1 of 40..56: lock at speed", Upgrade(VehicleBase::kHandling, 40, 56, 1),
       &engine::CarTuning::highSpeedSteerAngle, base.highSpeedSteerAngle * 1.1f},
      {"nitro level 4 of 20..30: lasts longer", Upgrade(VehicleBase::kNitro, 20, 30, 4),
       &engine::CarTuning::nitroPerSecond, base.nitroPerSecond / 1.5f},
      {"top speed at level 0", Upgrade(VehicleBase::kTopSpeed, 200, 240, 0), &engine::CarTuning::maxspeed,
       base.maxspeed},
      {"a level past the maximum counts as the maximum", Upgrade(VehicleBase::kTopSpeed, 200, 240, 9),
       &engine::CarTuning::maxspeed, base.maxspeed * 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VehicleBase vehicle;
    vehicle._upgradeList = {c.upgrade};
    const engine::CarTuning tuned = CarHandling::Apply(base, &vehicle);
    EXPECT_NEAR(tuned.*c.figure, c.expected, 1e-3f * c.expected);
    // None of these upgrades may touch the brakes.
    EXPECT_EQ(tuned.brakeTorque, base.brakeTorque);
  }
}

TEST(CarHandlingTest, NoVehicleOrNoUpgradesLeaveTheCarAsItIs) {
  engine::CarTuning base;
  // A value set by hand, so that a result built from default tuning would be noticed.
  base.maxspeed = 123;
  EXPECT_EQ(CarHandling::Apply(base, nullptr).maxspeed, 123);
  VehicleBase bare;
  EXPECT_EQ(CarHandling::Apply(base, &bare).maxspeed, 123);
  DataManager::VehicleDatas.reset();
  EXPECT_EQ(CarHandling::ForCar(base, 0).maxspeed, 123);
}

TEST(CarHandlingTest, ForCarReadsThePlayersVehicleOfThatCar) {
  auto vehicles = std::make_shared<VehicleDatas>();
  VehicleBase car3;
  car3.id = "car_3";
  car3._upgradeList = {Upgrade(VehicleBase::kTopSpeed, 100, 140, 4)};
  // Car 3 stands at index 1, so a lookup by position instead of by id would miss it.
  vehicles->list = {VehicleBase{}, car3};
  DataManager::VehicleDatas = vehicles;
  const engine::CarTuning base;
  EXPECT_FLOAT_EQ(CarHandling::ForCar(base, 3).maxspeed, base.maxspeed * 1.4f);
  // No entry has the id of car 2, so its tuning stays at the base.
  EXPECT_FLOAT_EQ(CarHandling::ForCar(base, 2).maxspeed, base.maxspeed);
  // The pointer is static and would otherwise carry this vehicle into later tests.
  DataManager::VehicleDatas.reset();
}

}  // namespace
}  // namespace Base::Brimwood
