// The debug mode's tap count, its stored flag and the test panel shortcuts.
#include <gtest/gtest.h>

#include "data/progress/UserDataManager.h"
#include "debug/DebugMode.h"
#include "debug/DebugModeListenner.h"
#include "debug/TestController.h"
#include "debug/VersionInfo.h"
#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

// Checks how taps on the version label switch the debug mode, how its flag is kept in the
// preferences, and what the test panel's shortcuts change. A tap counts only once a DebugMode
// component exists, and each switch is announced through a static event. The fixture replaces the
// static scene loader with an empty function, so no scene is loaded during a test, and clears it
// afterwards.
class DebugModeTest : public testing_support::EngineFixture {
 protected:
  DebugModeTest() {
    Brimwood::UserDataManager::loadScene = [](std::string_view) {};
  }
  ~DebugModeTest() override { Brimwood::UserDataManager::loadScene = nullptr; }
};

TEST_F(DebugModeTest, TapsSwitchTheModeOnThenOffAndRestartTheCount) {
  VersionInfo& label = engine::CreateGameObject("Version").AddComponent<VersionInfo>();
  label.OnClick();  // no debug mode yet: nothing counts
  EXPECT_EQ(DebugMode::Count(), 0);
  engine::CreateGameObject("Debug").AddComponent<DebugMode>();
  std::vector<bool> changes;
  // The event is static and the handler writes to a local vector, so the connection must end with
  // the test. Declared after the vector, it is released first.
  engine::ScopedConnection sub = DebugMode::OnChanged.Add([&](bool on) { changes.push_back(on); });

  for (int i = 0; i < DebugMode::kUnlockCount; ++i) label.OnClick();
  EXPECT_TRUE(DebugMode::IsOn());
  // Switching on takes the full count, switching off a single tap, which also sets the count back
  // to 0.
  label.OnClick();
  EXPECT_FALSE(DebugMode::IsOn());
  EXPECT_EQ(DebugMode::Count(), 0);
  for (int i = 0; i < DebugMode::kUnlockCount; ++i) label.OnClick();
  EXPECT_TRUE(DebugMode::IsOn()) << "on again after the unlock count of further taps";
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(log().Contains("VersionInfo 7 click"));
  EXPECT_EQ(engine::Prefs::GetInt("DebugModeIsOn"), 1);
}

TEST_F(DebugModeTest, OnlyAStoredOneReadsAsOn) {
  // The flag is compared with 1, so other nonzero numbers read as off.
  engine::Prefs::SetInt("DebugModeIsOn", 2);
  EXPECT_FALSE(DebugMode::IsOn());
  auto& listener = engine::CreateGameObject("L").AddComponent<DebugModeListenner>();
  int on = 0;
  int off = 0;
  listener.debugIsOn.Add([&] { ++on; });
  listener.debugIsOff.Add([&] { ++off; });
  // Created after the handlers are attached, because its Start announces the state in the first
  // frame and a later handler would miss it.
  engine::CreateGameObject("Debug").AddComponent<DebugMode>();
  StepFrames(1);  // Start tells the remembered state
  EXPECT_EQ(off, 1);
  TestController& panel = engine::CreateGameObject("Panel").AddComponent<TestController>();
  panel.OnToggle(true);
  EXPECT_EQ(on, 1);
  // The second off: the first was the announcement from Start.
  panel.OnToggle(false);
  EXPECT_EQ(off, 2);
}

TEST_F(DebugModeTest, UnlockAllLevelLeavesUnopenedSeasonsAlone) {
  TestController& panel = engine::CreateGameObject("Panel").AddComponent<TestController>();
  panel.UnlockAllLevel();
  panel.AddMoney();
  auto& store = *Brimwood::UserDataManager::Instance();
  EXPECT_EQ(store.GetHighestRampSeasonLevel(0), 15);
  // A season without a record gets none from the unlock, so callers can still meet a null here.
  EXPECT_EQ(store.GetUserRampSeason(1), nullptr);
  EXPECT_EQ(store.GetUserCoin(), 999999);
}

}  // namespace
}  // namespace Base
