// The framework vehicle collection: generated classes, prices and tuning; stats and attachments; ownership;
// the two suggested vehicles; and the paint and glass resets.
#include <gtest/gtest.h>

#include "data/vehicle/GlassDatas.h"
#include "data/vehicle/VehicleDatas.h"
#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

// Checks how a vehicle list gets its generated data and how vehicles are then upgraded, owned,
// locked, saved and suggested. The helper builds n vehicles whose name and id are both "v" plus
// the position, so "v2" and list[2] mean the same vehicle throughout. Ownership passes from a
// vehicle to the wheel and paint collections, which are matched by the names in its attachment
// list. Tests that need stored preferences or model templates run on the engine fixture, while the
// others work on plain values.
VehicleDatas Vehicles(int n) {
  VehicleDatas vehicles;
  for (int i = 0; i < n; ++i) {
    VehicleBase v;
    v.name = v.id = "v" + std::to_string(i);
    v.index = i;
    vehicles.list.push_back(v);
  }
  return vehicles;
}

// Class and price depend on the position in the list, so the list length matters. With 20 vehicles
// the sampled rows fit four classes of five: position 0 has 2 stars, 5 has 3, 10 has 4 and 15 has
// 5.
TEST(VehicleDatasTest, ForceDataSetsClassesAndPricesByPosition) {
  VehicleDatas vehicles = Vehicles(20);
  vehicles.ForceData();
  // The price field means nothing without its currency: 2 is a full price in Ad, while Soft prices
  // here start at 1000. Each row therefore checks both together.
  const struct {
    int i;
    int star;
    CurrencyType currency;
    int price;
  } cases[] = {
      {0, 2, CurrencyType::Ad, 2},         {1, 2, CurrencyType::Soft, 1000},
      {2, 2, CurrencyType::Soft, 2000},    {3, 2, CurrencyType::Ad, 4},
      {5, 3, CurrencyType::Soft, 6000},    {10, 4, CurrencyType::Soft, 14000},
      {15, 5, CurrencyType::Ad, 12},       {16, 5, CurrencyType::Soft, 27500},
      {17, 5, CurrencyType::Level, 30000}, {19, 5, CurrencyType::Level, 30000},
  };
  for (const auto& c : cases) {
    const VehicleBase& v = vehicles.list[c.i];
    EXPECT_EQ(v.star, c.star) << c.i;
    EXPECT_EQ(v.currencyType, c.currency) << c.i;
    EXPECT_EQ(v.price, c.price) << c.i;
  }
  // A list too short to fill four classes must still give its one vehicle the same class and price
  // as position 0 of a long list.
  VehicleDatas single = Vehicles(1);
  single.ForceData();
  EXPECT_EQ(single.list[0].star, 2);
  EXPECT_EQ(single.list[0].currencyType, CurrencyType::Ad);
  EXPECT_EQ(single.list[0].price, 2);
}

TEST(VehicleDatasTest, ForceDataTunesTheFourStatsAndSpreadsTheFirstThree) {
  // The capture has to exist before ForceData runs, because the price line is logged during that
  // call.
  engine::LogCapture log;
  VehicleDatas vehicles = Vehicles(4);
  vehicles.ForceData();
  EXPECT_TRUE(log.Contains("v0 Price: 2 - Ad --- Star: 2 Price Upgrade: 300"));
  VehicleBase& fourth = vehicles.list[3];
  // The helper adds no upgrades, so all four entries come from ForceData. This must be an ASSERT:
  // the accessors below return pointers that are dereferenced at once, and a missing stat would
  // crash the test.
  ASSERT_EQ(fourth._upgradeList.size(), 4u) << "missing stats are added";
  EXPECT_EQ(fourth.topSpeed()->valueBase, 266);
  EXPECT_EQ(fourth.topSpeed()->valueMax, 298);
  EXPECT_EQ(fourth.topSpeed()->maxLevel, 2);
  EXPECT_EQ(fourth.topSpeed()->priceStep, 300);
  EXPECT_EQ(fourth.acceleration()->priceBase, 400);
  EXPECT_EQ(fourth.nitro()->valueBase, 28);
  EXPECT_EQ(fourth.nitro()->valueMax, 42);

  VehicleBase& second = vehicles.list[1];  // odd: faster, slower to accelerate
  // The odd position lowers the base but not the maximum, which stays a whole number: 260 * 0.76 =
  // 197.6. Scaled values are compared with float tolerance, whole ones exactly.
  EXPECT_FLOAT_EQ(second.topSpeed()->valueBase, 197.6f);
  EXPECT_EQ(second.topSpeed()->valueMax, 260);
  EXPECT_FLOAT_EQ(second.acceleration()->valueBase, 28.8f);
  EXPECT_EQ(second.acceleration()->valueMax, 46);
  EXPECT_EQ(second.handling()->valueBase, 48);
  EXPECT_EQ(second.handling()->priceStep, 5);
  EXPECT_EQ(second.handling()->priceBase, 200);
  EXPECT_FLOAT_EQ(vehicles.list[0].topSpeed()->valueBase, 190 * 0.98f);
}

TEST(VehicleDatasTest, StatsUpgradesAndAttachments) {
  engine::LogCapture log;
  VehicleBase v;
  // Without upgrades both totals report 1, not 0.
  EXPECT_EQ(v.totalUpgradeLevel(), 1);
  EXPECT_EQ(v.totalMaxUpgradeLevel(), 1);
  EXPECT_EQ(v.nitro(), nullptr);
  // A missing stat reads as 0 and leaves a log line, so callers of the value need no null check;
  // callers of nitro() itself do.
  EXPECT_EQ(v.nitroValue(), 0);
  EXPECT_TRUE(log.Contains("nitro NULL or EMPTY"));
  // A star outside the known classes gives a placeholder rank instead of failing.
  v.star = 7;
  EXPECT_EQ(v.rank(), "-");

  UpgradeItem speed;
  speed.id = "top_speed";
  speed.maxLevel = 2;
  speed.valueBase = 100;
  speed.valueMax = 120;
  UpgradeItem grip = speed;
  grip.id = "handling";
  // Both upgrades start at level 0 with a maximum of 2.
  v._upgradeList = {speed, grip};
  // The nitro lookup above found nothing, so current() falls back to the first upgrade.
  EXPECT_EQ(v.current(), &v._upgradeList[0]);
  // The third call has no effect, since two already bring handling to its maximum of 2.
  for (int i = 0; i < 3; ++i) v.UpdateById("handling");
  EXPECT_EQ(v.handling()->currentLevel(), 2) << "stops at its maximum";
  EXPECT_EQ(v.current(), &v._upgradeList[1]) << "the upgrade last looked up";
  // At the maximum level the value is valueMax, here 120.
  EXPECT_FLOAT_EQ(v.handlingValue(), 120);
  // Totals are sums over the upgrades: levels 0 + 2 = 2, maximums 2 + 2 = 4.
  EXPECT_EQ(v.totalUpgradeLevel(), 2);
  EXPECT_EQ(v.totalMaxUpgradeLevel(), 4);
  EXPECT_FALSE(v.isUpgradeMax());
  v.UpdateById("top_speed");
  v.UpdateById("top_speed");
  EXPECT_TRUE(v.isUpgradeMax()) << "every upgrade at its maximum";

  v._specialList = {{"wheel", "Spinner"}};
  // SetSpecialItem replaces the template name of a kind already in the list. A kind that is not
  // there is not added, which is why glass stays null.
  v.SetSpecialItem("wheel", "Offroad");
  v.SetSpecialItem("glass", "Tinted");
  EXPECT_EQ(v.wheel()->templateName, "Offroad");
  EXPECT_EQ(v.glass(), nullptr);

  WheelDatas wheels;
  wheels.list.resize(2);
  wheels.list[0].name = "Standard";
  wheels.list[1].name = "Offroad";
  // The attachment's template name is matched against the wheel's name, and the result points into
  // the collection itself. Looking up a part can therefore change its owner flag, as the next
  // checks show.
  EXPECT_EQ(v.wheelTemplate(wheels), &wheels.list[1]);
  EXPECT_FALSE(wheels.list[1].isOwner) << "only an owned vehicle owns its parts";
  v.isOwner = true;
  PaintDatas paints;
  paints.list.resize(1);
  EXPECT_EQ(v.paintTemplate(paints), &paints.list[0]) << "no paint attachment: the first paint";
  EXPECT_TRUE(paints.list[0].isOwner);
}

TEST(VehicleDatasTest, OwnershipLockingAndTheSaveList) {
  VehicleDatas vehicles = Vehicles(3);
  WheelDatas wheels;
  wheels.list.resize(2);
  wheels.list[1].name = "Offroad";
  PaintDatas paints;
  paints.list.resize(1);
  paints.list[0].name = "Red";
  vehicles.list[2]._specialList = {{"wheel", "Offroad"}, {"paint", "Red"}};
  vehicles.list[2].currencyType = CurrencyType::Ad;

  vehicles.current();  // settles on v0 and owns it
  // Locking is refused here because it would leave no owned vehicle at all.
  vehicles.LockCar("v0");
  EXPECT_TRUE(vehicles.list[0].isOwner) << "the only owned vehicle stays";
  // One call makes the vehicle owned and current, records its currency as the way it was obtained,
  // and passes ownership to the wheel and paint it names. Wheels it does not name stay untouched.
  vehicles.SetOwner(vehicles.list[2], wheels, paints);
  EXPECT_EQ(vehicles.current(), &vehicles.list[2]);
  EXPECT_EQ(vehicles.list[2].isOwnerBy, CurrencyType::Ad);
  EXPECT_TRUE(wheels.list[1].isOwner && wheels.list[1].isUnlocked);
  EXPECT_FALSE(wheels.list[0].isOwner);
  EXPECT_TRUE(paints.list[0].isOwner && paints.list[0].isUnlocked);

  vehicles.list[1].isOwnerPay = 1;
  // Taken while v2 is still owned, so that it can undo the lock further down. v1 is in the list
  // only because of its payment count.
  std::vector<VehicleData> saved = vehicles.saveDataList();
  ASSERT_EQ(saved.size(), 3u);
  vehicles.list[1].isOwnerPay = 0;
  EXPECT_EQ(vehicles.saveDataList().size(), 2u) << "neither owned, unlocked nor paid for: left out";

  // This lock goes through because v0 is also owned, and the selection then falls back to v0.
  vehicles.LockCar("v2");
  EXPECT_FALSE(vehicles.list[2].isOwner || vehicles.list[2].isUnlocked);
  EXPECT_EQ(vehicles.current(), &vehicles.list[0]) << "the first owned vehicle";
  vehicles.UpdateFromSaveData(saved);
  EXPECT_TRUE(vehicles.list[2].isOwner) << "the saved flags add ownership back";
  // Loading must not append the saved attachments to those already there: two before, two after.
  EXPECT_EQ(vehicles.list[2]._specialList.size(), 2u);
}

class VehicleWithEngineTest : public testing_support::EngineFixture {};

TEST_F(VehicleWithEngineTest, SuggestsTheNextAndAStrongerUnownedVehicleAndKeepsThemInThePreferences) {
  VehicleDatas vehicles = Vehicles(6);
  // Positions 4 and 5 are the only ones in a higher class than the current vehicle.
  const int stars[] = {2, 2, 2, 2, 3, 3};
  for (int i = 0; i < 6; ++i) vehicles.list[i].star = stars[i];
  vehicles.list[0].isOwner = true;
  vehicles.list[2].isOwner = true;
  vehicles.list[2].isSelected = true;  // current: index 2, star 2
  EXPECT_FALSE(vehicles.IsShowSuggestion());
  vehicles.SetSuggestionUnlock();
  // The search starts after the current vehicle, so unowned v1 is passed over and v3 comes first.
  // The second suggestion needs more stars than the current 2, and v4 is the first such vehicle.
  EXPECT_EQ(vehicles.newVehicleUnlocked_00(), "v3");
  EXPECT_EQ(vehicles.newVehicleUnlocked_01(), "v4");
  EXPECT_EQ(engine::Prefs::GetString("newVehicleUnlocked_01"), "v4");
  // A fresh collection holds no suggestion of its own, so what it shows can only come from the
  // preferences.
  VehicleDatas reloaded = Vehicles(6);
  EXPECT_TRUE(reloaded.IsShowSuggestion()) << "read back from the preferences";

  vehicles.list[5].isSelected = true;  // current last: wraps to the last unowned ones, lower index first
  vehicles.list[2].isSelected = false;
  // Unowned vehicles are now v1, v3 and v4, and the last two of them are the ones suggested.
  vehicles.list[5].isOwner = true;
  VehicleDatas atEnd = vehicles;
  // The selection must point into the copy's own list; an element of the original belongs to
  // another vector.
  atEnd.current(&atEnd.list[5]);
  atEnd.SetSuggestionUnlock();
  EXPECT_EQ(atEnd.newVehicleUnlocked_00(), "v3");
  EXPECT_EQ(atEnd.newVehicleUnlocked_01(), "v4");

  atEnd.ResetSuggestionUnlock();
  EXPECT_FALSE(atEnd.IsShowSuggestion());
  EXPECT_EQ(engine::Prefs::GetString("newVehicleUnlocked_00", "x"), "");
}

TEST_F(VehicleWithEngineTest, ModelsAreTheNamedTemplatesOfTheirIds) {
  world().RegisterTemplate(
      "car_1", [](engine::Transform*) -> engine::GameObject& { return engine::CreateGameObject("car_1"); });
  VehicleBase car;
  // Models are found by id, not by name, which is left unset here.
  car.id = "car_1";
  ASSERT_NE(car.Template(), nullptr);
  EXPECT_EQ(car.Template()->name, "car_1");
  WheelBase wheel;
  wheel.id = "wheel_9";
  // An id without a registered template gives null and a log line rather than an exception.
  EXPECT_EQ(wheel.Template(), nullptr);
  EXPECT_TRUE(log().ContainsFragment("\"wheel_9\" not found"));
}

TEST(VehicleDatasTest, PaintAndGlassResetsLeaveEveryElementUsableButUnselected) {
  PaintDatas paints;
  paints.list.resize(2);
  paints.list[1].isSelected = true;
  paints.list[1].count = 4;
  paints.list[1].thumbnail = "paint_red";
  // The pair of calls clears selection and count, numbers the elements and names them. A paint
  // takes its name from its thumbnail, a glass further down from its material.
  paints.ResetData();
  paints.UpdateByMaterial();
  EXPECT_TRUE(paints.list[1].isOwner && paints.list[1].isUnlocked);
  EXPECT_FALSE(paints.list[1].isSelected);
  EXPECT_EQ(paints.list[1].count, 0);
  EXPECT_EQ(paints.list[1].index, 1);
  EXPECT_EQ(paints.list[1].name, "paint_red");

  GlassDatas glass;
  glass.list.resize(1);
  glass.list[0].material = "glass_dark";
  glass.ResetData();
  glass.UpdateByMaterial();
  EXPECT_TRUE(glass.list[0].isOwner);
  EXPECT_EQ(glass.list[0].name, "glass_dark");
  // Looking up an unknown id returns null, so callers must check the result.
  EXPECT_EQ(glass.TryGetById("none"), nullptr);
}

}  // namespace
}  // namespace Base
