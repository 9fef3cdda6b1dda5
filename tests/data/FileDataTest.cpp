// The binary save file: round trips of the whole graph, foreign content, deletion, and a process killed in
// the middle of a save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "data/profile/GameData.h"
#include "data/save/DataManagerBase.h"
#include "data/save/FileData.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

class FileDataTest : public testing_support::EngineFixture {
 protected:
  // `coins` marks which save a later load returned. The rest fills each kind of content once: a
  // null reference, nested records, lists inside lists, and list elements left at their defaults.
  static GameData Sample(int coins) {
    GameData data = GameData::New();
    data.gameConfig = nullptr;
    data.userData->_totalSoftCurrency = coins;
    data.userData->levelData._level = 4;
    VehicleData car;
    car.id = "car_1";
    car.isOwner = true;
    UpgradeItem speed;
    speed.id = "top_speed";
    speed._currentLevel = 3;
    car._upgradeList = {speed};
    car._specialList = {{"wheel", "wheel_2"}};
    data.vehicleDatas = {car};
    StageData stage;
    stage.id = "stage_1";
    stage.saveLevels.resize(2);
    stage.saveLevels[1]._currentRank = 2;
    data.stageDatas = {stage};
    data.wheelDatas.resize(3);
    return data;
  }
};

TEST_F(FileDataTest, WholeGraphRoundTripsWithNestedRecordsListsAndNullReferences) {
  ASSERT_TRUE(FileData::Save("com.test", Sample(120)));
  std::optional<GameData> back = FileData::Load<GameData>("com.test");
  ASSERT_TRUE(back);
  // A null reference must come back as null, not as a default record.
  EXPECT_EQ(back->gameConfig, nullptr);
  ASSERT_NE(back->userData, nullptr);
  EXPECT_EQ(back->userData->name, "YOU");
  EXPECT_EQ(back->userData->_totalSoftCurrency, 120);
  EXPECT_EQ(back->userData->levelData._level, 4);
  // Sample does not set this field or the name, so these checks show that defaults are written and
  // read like other values.
  EXPECT_EQ(back->userData->levelData.processScale, 2);
  ASSERT_EQ(back->vehicleDatas.size(), 1u);
  EXPECT_EQ(back->vehicleDatas[0]._upgradeList[0].currentLevel(), 3);
  EXPECT_EQ(back->vehicleDatas[0]._specialList[0].templateName, "wheel_2");
  EXPECT_EQ(back->stageDatas[0].saveLevels[1]._currentRank, 2);
  EXPECT_EQ(back->wheelDatas.size(), 3u);
  EXPECT_TRUE(log().Contains("[FileData] Save Done: com.test\n" + FileData::PathOf("com.test").string()));
  EXPECT_TRUE(log().Contains("[LoadData] Done: com.test"));
}

// The second save is shorter than the first, so bytes left over from the larger file would spoil
// it. Sample stores a null configuration and New does not, which tells the two apart on reading.
TEST_F(FileDataTest, SmallerSecondSaveReadsBackAsTheSecond) {
  ASSERT_TRUE(FileData::Save("g", Sample(1)));
  GameData smaller = GameData::New();
  ASSERT_TRUE(FileData::Save("g", smaller));
  std::optional<GameData> back = FileData::Load<GameData>("g");
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->vehicleDatas.empty());
  EXPECT_NE(back->gameConfig, nullptr);
  EXPECT_TRUE(log().ContainsFragment("[FileData] Save Done: g 2026-06-01 12:00:00\n"));
}

// The file carries the name of its record type, and a load that asks for another type returns none
// instead of filling in fields that happen to match.
TEST_F(FileDataTest, FileOfAnotherTypeAnswersNone) {
  ASSERT_TRUE(FileData::Save("g", GameConfig{}));
  EXPECT_FALSE(FileData::Load<GameData>("g"));
  EXPECT_TRUE(log().ContainsFragment("expected a \"GameData\" record, found \"GameConfig\""));
}

TEST_F(FileDataTest, MissingFileIsAWarningAndNone) {
  EXPECT_FALSE(FileData::Load<GameData>("absent"));
  EXPECT_TRUE(log().Contains("[LoadData] Error absent NOT found"));
}

TEST_F(FileDataTest, FailedWriteReachesTheErrorCallbackAndKeepsThePreviousFile) {
  ASSERT_TRUE(FileData::Save("g", Sample(5)));
  // A directory at the target path makes the write fail, since a file cannot take its place.
  std::filesystem::create_directory(FileData::PathOf("blocked"));
  std::string reported;
  // A failed save returns false and passes the exception to the callback; it does not throw it at
  // the caller.
  EXPECT_FALSE(FileData::Save("blocked", Sample(6), [&](const std::exception& e) { reported = e.what(); }));
  EXPECT_TRUE(reported.starts_with("[FileData] Save failed: blocked"));

  engine::AtomicFile::SimulateCrashForTests(engine::AtomicFile::CrashPoint::AfterBackup);
  int calls = 0;
  // The simulated crash comes after the backup step, yet the load below still finds the 5 coins of
  // the earlier save and not the 7 of this one.
  EXPECT_FALSE(FileData::Save("g", Sample(7), [&](const std::exception&) { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(FileData::Load<GameData>("g")->userData->_totalSoftCurrency, 5);
}

TEST_F(FileDataTest, ProcessKilledBetweenTempWriteAndRenameLeavesThePreviousSave) {
  ASSERT_TRUE(FileData::Save("g", Sample(40)));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The crash point is set in the child's own memory only, so the parent's later saves run
    // normally.
    engine::AtomicFile::SimulateCrashForTests(engine::AtomicFile::CrashPoint::AfterTempWrite);
    (void)FileData::Save("g", Sample(41));
    // Unlike exit or a return, _exit runs no destructors or exit handlers, so the child does not
    // carry out the fixture's teardown or report test results of its own.
    _exit(0);  // dies with the temp file written and not renamed
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The parent waits for the child to end before it reads, and checks that it left through _exit
  // and was not stopped by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  std::optional<GameData> back = FileData::Load<GameData>("g");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->userData->_totalSoftCurrency, 40);
  ASSERT_TRUE(FileData::Save("g", Sample(42))) << "the next save clears the leftover";
  EXPECT_EQ(FileData::Load<GameData>("g")->userData->_totalSoftCurrency, 42);
}

// The data manager saves right after it loads: when that load came from `.bak`, a crash anywhere in the
// save must still leave the good copy.
TEST_F(FileDataTest, CrashAtAnyStepOfTheSaveAfterAFallbackKeepsTheSave) {
  for (engine::AtomicFile::CrashPoint point :
       {engine::AtomicFile::CrashPoint::AfterSweep, engine::AtomicFile::CrashPoint::AfterTempWrite,
        engine::AtomicFile::CrashPoint::AfterBackup, engine::AtomicFile::CrashPoint::AfterRename}) {
    // Each crash point gets its own file name, so leftovers from one round cannot affect the next.
    const std::string name = "g" + std::to_string(static_cast<int>(point));
    SCOPED_TRACE(name);
    ASSERT_TRUE(FileData::Save(name, Sample(40)));
    // Two saves are needed: the second moves the 40 coins into the backup. Once the main file is
    // overwritten with garbage, the load has to answer 40 and not 41.
    ASSERT_TRUE(FileData::Save(name, Sample(41)));
    std::ofstream(FileData::PathOf(name), std::ios::binary | std::ios::trunc) << "\xa1garbage";
    std::optional<GameData> loaded = FileData::Load<GameData>(name);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->userData->_totalSoftCurrency, 40);

    // At this point the backup is the only good copy. A save that first copied the damaged main
    // file over it and then crashed would lose both. The data being saved is also 40, so the
    // answer is the same on either side of the rename.
    engine::AtomicFile::SimulateCrashForTests(point);
    (void)FileData::Save(name, *loaded);

    std::optional<GameData> back = FileData::Load<GameData>(name);
    ASSERT_TRUE(back) << "the good copy survived";
    EXPECT_EQ(back->userData->_totalSoftCurrency, 40);
  }
}

TEST_F(FileDataTest, ResetRemovesPreferencesTheFileAndItsCopy) {
  DataManagerBase::SAVEFILE = "reset";
  ASSERT_TRUE(FileData::Save("reset", Sample(1)));
  // The second save is what creates the backup whose removal is checked below.
  ASSERT_TRUE(FileData::Save("reset", Sample(2)));
  engine::Prefs::SetInt("RateCount", 3);
  engine::Prefs::DeleteAll();  // preferences alone: the save still loads
  EXPECT_TRUE(DataManagerBase::Load<GameData>());

  DataManagerBase::Reset();
  EXPECT_FALSE(engine::Prefs::HasKey("RateCount"));
  EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::BackupPath(FileData::PathOf("reset"))));
  EXPECT_FALSE(DataManagerBase::Load<GameData>()) << "a deleted save does not come back from its copy";
  // SAVEFILE is shared by the whole process, so it is set back for the tests that follow.
  DataManagerBase::SAVEFILE = "game";
}

}  // namespace
}  // namespace Base
