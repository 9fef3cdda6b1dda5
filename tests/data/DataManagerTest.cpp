// The data manager: first and later runs, the save guard, the A/B group, the saved vehicles put back at
// the load, damaged save files and the play counters.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>

#include "core/GameStateManager.h"
#include "data/profile/DataManager.h"
#include "engine/object/World.h"
#include "tests/data/ForgetDataManager.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

// Each test plays one or more launches of the game in a single process. Forget clears the manager
// and its static records but leaves the save file, so a second Launch within a test behaves as a
// later run.
class DataManagerTest : public testing_support::EngineFixture {
 protected:
  DataManagerTest() {
    // Subscribing in the constructor, before any Launch, is what lets the tests see properties
    // sent during the load itself.
    properties_ = UserDataBase::OnUserProperty.Add(
        [this](const std::string& title, const std::string& value) { sent.push_back(title + "=" + value); });
  }
  ~DataManagerTest() override { Forget(); }

  /// A launch: a fresh manager of build `build` that loads at its first frame.
  DataManager& Launch(int build) {
    // The old manager must go before the new one is made, and `sent` is emptied so that it holds
    // only what this launch reports. References into the previous launch's records must not be
    // used after this.
    Forget();
    sent.clear();
    auto& manager = engine::CreateGameObject("DataManager").AddComponent<DataManager>();
    // The build number and the vehicle list have to be set before the frame is stepped, because
    // the load happens in that frame and reads both.
    manager.bundleVersion = build;
    auto vehicles = std::make_shared<VehicleDatas>();
    vehicles->list.resize(1);
    vehicles->list[0].name = vehicles->list[0].id = "car_0";
    manager.vehicleDatas = vehicles;
    StepFrames(1);
    return manager;
  }
  void Forget() { data_testing::ForgetDataManager(); }
  // Matching by prefix lets a caller count a property whatever its value, as with "is_new=", or
  // together with its value.
  int SentCount(const std::string& prefix) const {
    return static_cast<int>(
        std::count_if(sent.begin(), sent.end(), [&](const std::string& s) { return s.starts_with(prefix); }));
  }

  // Declared before the connection, so it is destroyed after it: the callback is disconnected
  // while the list it writes to still exists.
  std::vector<std::string> sent;

 private:
  engine::ScopedConnection properties_;
};

TEST_F(DataManagerTest, FirstRunMarksTheInstallAndSendsItsPropertiesOnce) {
  Launch(7);
  ASSERT_TRUE(DataManager::IsLoaded);
  EXPECT_EQ(DataManager::SAVEFILE, "com.brimwood.stuntline");
  EXPECT_TRUE(DataManager::UserData->isFirstTime());
  EXPECT_TRUE(DataManager::UserData->isNew());
  EXPECT_EQ(DataManager::UserData->versionInstall(), 7);
  EXPECT_EQ(DataManager::UserData->versionCurrent(), 7);
  EXPECT_EQ(SentCount("is_new="), 1);
  EXPECT_EQ(SentCount("version_install=7"), 1);
  EXPECT_EQ(SentCount("version_current=7"), 1);
  EXPECT_EQ(DataManager::BundleVersion(), 7);
}

TEST_F(DataManagerTest, LaterRunKeepsTheInstallAndTheGroup) {
  Launch(7);
  // This is a copy because the next Launch drops the user record that holds the string.
  const std::string group = DataManager::UserData->abTesting();
  ASSERT_FALSE(group.empty());
  Launch(8);  // the group was saved when drawn; no other save happened
  EXPECT_FALSE(DataManager::UserData->isFirstTime());
  EXPECT_FALSE(DataManager::UserData->isNew());
  EXPECT_EQ(DataManager::UserData->versionInstall(), 7);
  EXPECT_EQ(DataManager::UserData->abTesting(), group);
  // Only changed properties are sent: the install build stays 7 and the group is kept, so neither
  // appears again.
  EXPECT_EQ(sent, (std::vector<std::string>{"is_new=False", "version_current=8"}));
  DataManager::Save();
  Launch(8);
  EXPECT_TRUE(sent.empty()) << "nothing changed since the last save";
}

TEST_F(DataManagerTest, SaveBeforeTheFirstLoadIsRefused) {
  DataManager::Save();
  EXPECT_TRUE(log().Contains("DataManager NULL"));
  // No frame is stepped, so the manager exists but has not loaded. This is the second ground for
  // refusal, after having no manager at all.
  engine::CreateGameObject("DataManager").AddComponent<DataManager>();
  DataManager::Save();
  EXPECT_TRUE(log().Contains("DataManager IsLoaded: False"));
  EXPECT_FALSE(FileData::Exists(DataManager::SAVEFILE));
}

TEST_F(DataManagerTest, TheSavedVehiclesAreBackOnTheLiveOnesSoASaveRightAfterTheLoadKeepsThem) {
  Launch(3);
  VehicleBase& bought = DataManager::VehicleDatas->list[0];
  bought.isUnlocked = true;
  bought._upgradeList.resize(1);
  bought._upgradeList[0].id = "handling";
  bought._upgradeList[0].currentLevel(2);
  DataManager::Save();
  Launch(3);
  // Launch supplies a fresh, locked car_0. If the load did not copy the saved state onto it, this
  // save would write the locked car over the bought one, and the third launch would find the
  // purchase gone.
  DataManager::Save();  // as a fetched remote configuration saves, before any scene reads the cars
  Launch(3);
  const VehicleBase& loaded = DataManager::VehicleDatas->list[0];
  EXPECT_TRUE(loaded.isUnlocked);
  ASSERT_EQ(loaded._upgradeList.size(), 1u);
  EXPECT_EQ(loaded._upgradeList[0].currentLevel(), 2);
}

TEST_F(DataManagerTest, UnreadableSaveIsKeptAndTheDefaultsLoad) {
  Launch(3);
  Forget();
  const std::filesystem::path file = FileData::PathOf(DataManager::SAVEFILE);
  // With the backup still there, the load could fall back to it and the defaults would not be
  // needed.
  std::filesystem::remove(engine::AtomicFile::BackupPath(file));
  std::ofstream(file, std::ios::trunc) << "not a save";
  Launch(3);
  EXPECT_TRUE(DataManager::UserData->isNew());
  // The unreadable file is set aside under a name stamped with the fixture's fixed clock, which
  // makes the exact name predictable.
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt-20260601-120000"));
}

TEST_F(DataManagerTest, GameStatesCountPlaysWinsAndCompletions) {
  engine::CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
  Launch(1);
  std::vector<std::pair<int, std::string>> levelUps;
  engine::ScopedConnection sub = DataManager::OnLevelUp.Add([&](int total, const std::string& car) {
    levelUps.push_back({total, car});
  });
  GameStateManager::Ready();
  GameStateManager::Play();
  GameStateManager::Pause();
  GameStateManager::Play();  // a return from Pause counts as another play
  GameStateManager::Complete();
  GameStateManager::GameOver();
  EXPECT_EQ(DataManager::UserData->totalPlay(), 2);
  EXPECT_EQ(DataManager::UserData->totalWin, 1);
  EXPECT_EQ(DataManager::UserData->totalComplete, 2);
  // Both endings raise the event with the running number of completions: Complete makes it 1 and
  // GameOver makes it 2, while only Complete adds a win. The id belongs to the one vehicle Launch
  // sets up.
  EXPECT_EQ(levelUps, (std::vector<std::pair<int, std::string>>{{1, "car_0"}, {2, "car_0"}}));
}

// Counters read back from an edited save may already sit at their limits; counting on stops there.
TEST_F(DataManagerTest, CountersAndTheDebugGrantStopAtTheirLimits) {
  constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();
  engine::CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
  DataManager& manager = Launch(1);
  UserData& user = *DataManager::UserData;
  // The fields are written directly to put the counters at the limits, as an edited save would.
  // Soft currency starts 5 below its limit, so the grant must be cut to fit, while hard currency
  // has no room at all.
  user.totalWin = user.totalComplete = kMax32;
  user._totalPlay = kMax64;
  user._totalSoftCurrency = kMax32 - 5;
  user._totalHardCurrency = kMax32;
  std::vector<int> levelUps;
  engine::ScopedConnection sub =
      DataManager::OnLevelUp.Add([&](int total, const std::string&) { levelUps.push_back(total); });
  GameStateManager::Ready();
  GameStateManager::Play();
  GameStateManager::Complete();
  manager.UnlockAll();
  EXPECT_EQ(user.totalWin, kMax32);
  EXPECT_EQ(user.totalComplete, kMax32);
  EXPECT_EQ(user.totalPlay(), kMax64);
  // The event is still raised when the count cannot grow, and it carries the limit.
  EXPECT_EQ(levelUps, std::vector<int>{kMax32});
  EXPECT_EQ(user.totalSoftCurrency(), kMax32);
  EXPECT_EQ(user.totalHardCurrency(), kMax32);
}

}  // namespace
}  // namespace Base
