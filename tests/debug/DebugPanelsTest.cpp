// The debug panels: the repair indicator's flash and buttons, the driving-preset drop-down and the test car.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/progress/UserDataManager.h"

#include "debug/DebugMode.h"
#include "debug/Test.h"
#include "debug/TestController.h"
#include "debug/TestLevelController.h"
#include "engine/object/World.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

// Holds the icon colour itself and hands it to the panel through two callbacks, so a test can read
// the tint with no image in the scene. Both callbacks capture the fixture, so the component may
// use them only while the fixture is alive.
class DebugPanelsTest : public testing_support::EngineFixture {
 protected:
  // Starts at alpha 0.3, so the full alpha expected right after a status is set can't be left over
  // from the start.
  engine::Color icon{0, 0, 0, 0.3f};
  Base::Test& MakeTest() {
    Base::Test& test = engine::CreateGameObject("Test").AddComponent<Base::Test>();
    test.getColor = [this] { return icon; };
    test.setColor = [this](engine::Color c) { icon = c; };
    return test;
  }
};

TEST_F(DebugPanelsTest, RepairStatusTintsTheIconAndPulsesItsAlpha) {
  Base::Test& test = MakeTest();
  test.SetStatus(RepairState::Alert);
  EXPECT_EQ(engine::Color32::From(icon), engine::Color32(0xf1, 0x38, 0x38, 0xff)) << "alpha 1 at once";
  StepSeconds(0.25);
  EXPECT_NEAR(icon.a, 0.8f, 0.01f);
  // A round lasts half a second here: 0.25 s and 0.75 s are the same point of two rounds, so a
  // pulse that ran only once would fail.
  StepSeconds(0.5);
  EXPECT_NEAR(icon.a, 0.8f, 0.01f) << "repeats: a quarter into its second round";

  // Starting the pulse again would put the alpha back to 1, which is how a restart would show.
  test.SetStatus(RepairState::Alert);
  EXPECT_NEAR(icon.a, 0.8f, 0.01f) << "the current state changes nothing";

  test.SetStatus(RepairState::Waring);
  EXPECT_EQ(engine::Color32::From(icon), engine::Color32(0xf1, 0xe8, 0x38, 0xff));
  StepSeconds(0.5);
  EXPECT_NEAR(icon.a, 0.8f, 0.01f) << "Waring fades over one second";

  test.SetStatus(RepairState::None);
  // Two frames give a pulse that is still running the chance to overwrite white.
  StepFrames(2);
  EXPECT_EQ(icon, engine::Color::white()) << "the earlier pulse was stopped";
  EXPECT_EQ(test.currentRepairState, RepairState::None);
}

TEST_F(DebugPanelsTest, ButtonsAndDropDownActOnlyWhileTheirPanelIsEnabled) {
  Base::Test& test = MakeTest();
  std::vector<RepairState> sent;
  test.setRepairStatus = [&](RepairState s) { sent.push_back(s); };
  TestController& panel = engine::CreateGameObject("Panel").AddComponent<TestController>();
  testing_support::FlatGround();
  engine::CarController& car = testing_support::ParkedCar();
  engine::PlayerVehicles::SetCurrent(&car);
  engine::CreateGameObject("Debug").AddComponent<DebugMode>();

  test.OnWarning();
  test.OnAlert();
  test.OnReset();
  panel.OnDropDown(2);
  panel.OnToggle(true);
  EXPECT_TRUE(DebugMode::IsOn());
  // From here on the handlers are still called directly, but none may get through: `sent` stays at
  // three entries, the preset at 2 and debug mode on.
  test.SetEnabled(false);
  panel.SetEnabled(false);
  test.OnAlert();
  panel.OnDropDown(3);
  panel.OnToggle(false);
  EXPECT_EQ(sent, (std::vector<RepairState>{RepairState::Waring, RepairState::Alert, RepairState::None}));
  EXPECT_EQ(car.preset(), 2) << "the player's car takes the preset chosen while the panel was enabled";
  EXPECT_TRUE(DebugMode::IsOn());
  // The current car is kept statically, so it is cleared before a later test can find this one.
  engine::PlayerVehicles::SetCurrent(nullptr);
}

TEST_F(DebugPanelsTest, AddMoneyStopsAtTheLargestBalance) {
  Brimwood::UserDataManager::loadScene = [](std::string_view) {};
  Brimwood::UserDataManager& store = *Brimwood::UserDataManager::Instance();
  // Five below the 32-bit maximum, so two additions have to be clamped there instead of wrapping
  // to a negative balance.
  store._userData.coin = std::numeric_limits<std::int32_t>::max() - 5;
  TestController& panel = engine::CreateGameObject("Panel").AddComponent<TestController>();
  panel.AddMoney();
  panel.AddMoney();
  EXPECT_EQ(store.GetUserCoin(), std::numeric_limits<std::int32_t>::max());
  // The hook is static and would otherwise stay replaced for later tests.
  Brimwood::UserDataManager::loadScene = nullptr;
}

TEST_F(DebugPanelsTest, TestCarIsRegisteredControllableWithItsEngineRunningOnStart) {
  testing_support::FlatGround();
  engine::CarController& car = testing_support::ParkedCar();
  // Both start off, so finding them on later proves that the level controller switched them.
  car.canControl = false;
  car.engineRunning = false;
  TestLevelController& level = engine::CreateGameObject("Level").AddComponent<TestLevelController>();
  level.car = car;
  // Adding the component registers nothing yet. That happens in the frames stepped below, which
  // leaves time to assign `car` first.
  EXPECT_EQ(engine::PlayerVehicles::current(), nullptr);
  StepFrames(2);
  EXPECT_EQ(engine::PlayerVehicles::current(), &car);
  EXPECT_TRUE(car.usePlayerInput);
  EXPECT_TRUE(car.canControl);
  EXPECT_TRUE(car.engineRunning);
  engine::PlayerVehicles::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Base
