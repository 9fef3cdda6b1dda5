// The user progress store: first launch, the unlock counter, paint and wheel rules, star merging and
// recovery from a damaged save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>

#include "core/Constant.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveStore.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

class UserDataManagerTest : public testing_support::EngineFixture {
 protected:
  UserDataManagerTest() {
    // Scene loading goes through a static hook; an empty function keeps the store from switching
    // scenes during a test. The destructor clears the hook again, as it would outlive the fixture.
    UserDataManager::loadScene = [](std::string_view) {};
  }
  ~UserDataManagerTest() override { UserDataManager::loadScene = nullptr; }

  // Instance() creates the store on demand. After a test has destroyed it, the next call here
  // therefore loads the record as a new launch does.
  UserDataManager& store() { return *UserDataManager::Instance(); }
  const GameDataManager& catalogue() { return *GameDataManager::Instance(); }
  const BaseItemData& Car(int id) { return *catalogue().GetItemData(ItemType::Car, id); }

  /// The record as the next launch reads it from disk.
  UserData Relaunch() {
    // The order matters: first the store goes, then the save file is closed. If the file stayed
    // open, the new store could be served from memory and the check would say nothing about the
    // disk. The record is returned by value, so it survives a later relaunch.
    engine::DestroyImmediate(store().gameObject());
    engine::SaveStore::Close();
    return store()._userData;
  }

  /// Ends the running store, as quitting would: the next store() is the next launch.
  void Quit() {
    // Looks at the instance pointer and not at Instance(), which would create a store, and with it
    // a save, just to destroy it.
    if (UserDataManager* live = UserDataManager::instance.get()) engine::DestroyImmediate(live->gameObject());
    engine::SaveStore::Close();
  }

  /// An empty data folder holding a player's two last saves: 300 coins in the main file, 250 in its `.bak`,
  /// the main file then overwritten with `damage`.
  void SaveTwoBalancesThenDamage(const std::string& damage) {
    // The store must be gone and the file closed before the folder is emptied, or state from an
    // earlier round could be written back.
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(dataDir().path()))
      std::filesystem::remove_all(entry.path());
    // Each update saves and moves the previous file to the backup. After this line the main file
    // holds 250, and after the next one it holds 300 and the backup 250.
    store().UpdateUserCoin(250);
    store().UpdateUserCoin(50);
    Quit();
    std::ofstream(engine::SaveStore::Path(), std::ios::trunc) << damage;
  }

  /// The contents of every `.corrupt-` copy kept beside the save file.
  std::vector<std::string> KeptCopies() const {
    // The result is the full text of each copy, so a test can tell that the damaged bytes were
    // kept unaltered, and also how many copies there are.
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir().path())) {
      if (!entry.path().filename().string().starts_with("save.json.corrupt-")) continue;
      std::ifstream in(entry.path());
      kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return kept;
  }

  static UserLevelData Run(int main, std::vector<int> subs) {
    // The level id matches the level 4 that the star tests pass to the store. The sub-missions
    // share one name, so a star can be told apart by its position in the list and not by its
    // title.
    UserLevelData data;
    data.levelID = 4;
    data.mainMission = {"Time", main};
    for (int star : subs) data.subMissions.push_back({"AirTime", star});
    return data;
  }
};

TEST_F(UserDataManagerTest, FirstLaunchGrantsTheStartingItemsAndSavesAtOnce) {
  // The first access already creates the record and grants the items; nothing in this test asks
  // for a save, yet the key and the file exist at the end.
  UserDataManager& s = store();
  EXPECT_EQ(s.GetUserCoin(), 0);
  EXPECT_TRUE(s.IsItemUnlocked(Car(0)));
  EXPECT_TRUE(s.IsItemSelected(Car(0)));
  for (int id : {0, 1, 2}) EXPECT_TRUE(s.IsItemUnlocked(*catalogue().GetItemData(ItemType::Character, id)));
  EXPECT_TRUE(s.IsItemSelected(*catalogue().GetItemData(ItemType::Character, 0)));
  EXPECT_TRUE(s.IsRampSeasonUnlocked(0));
  EXPECT_TRUE(s.IsLevelUnlocked(0, 0));
  // Within the opening season just the first level is open at the start.
  EXPECT_FALSE(s.IsLevelUnlocked(0, 1));
  EXPECT_TRUE(s.IsLevelJumpUnlocked(0));
  EXPECT_TRUE(s.IsGameModeUnlocked(ModeData::ModeType::None));
  EXPECT_EQ(s._userData.cars.size(), 1u);
  EXPECT_EQ(s._userData.cars[0].wheels.size(), 1u);
  EXPECT_TRUE(engine::SaveStore::KeyExists(std::string(Constant::USER_DATA_KEY)));
  EXPECT_TRUE(std::filesystem::exists(engine::SaveStore::Path()));
}

TEST_F(UserDataManagerTest, VideoUnlockCountsDownAndStaysUnlockedPastZero) {
  const BaseItemData& threeVideos = Car(3);
  // The countdown below depends on these catalogue values, so a changed catalogue stops the test
  // here instead of producing confusing results later.
  ASSERT_EQ(threeVideos.unlockType, UnlockType::Ads);
  ASSERT_EQ(threeVideos.unlockPrice, 3);
  struct Step {
    int amount;
    bool unlocked;
  };
  // The counter starts at the price of 3 and loses 1 per video. The car is unlocked at 0 or below,
  // and the counter is not held at 0: a fourth video takes it to -1 and the car stays unlocked.
  for (Step expected : {Step{2, false}, Step{1, false}, Step{0, true}, Step{-1, true}}) {
    store().UpdateUserItemCurrentUnlockAmount(threeVideos, -1);
    // Fetched again on each round, because the first update creates the record and a pointer into
    // the list can become invalid when it grows.
    const UserItemBaseData* record = store().GetUserItemData(ItemType::Car, 3);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->currentUnlockAmount, expected.amount);
    EXPECT_EQ(record->isUnlocked, expected.unlocked);
  }
  // A first launch stores car 0 alone, so the record added here is the last one.
  EXPECT_EQ(Relaunch().cars.back().currentUnlockAmount, -1) << "every step was saved";
}

TEST_F(UserDataManagerTest, CoinPurchaseUnlocksAtOnceAndReportsTheBalance) {
  const BaseItemData& car = Car(2);
  ASSERT_EQ(car.unlockType, UnlockType::Coins);
  // Paid in before the listener is attached, so the recorded changes hold the purchase alone.
  store().UpdateUserCoin(car.unlockPrice + 300);
  std::vector<std::pair<int, int>> changes;
  engine::ScopedConnection sub = UserDataManager::OnCoinChanged.Add([&](int o, int n) {
    changes.push_back({o, n});
  });

  ASSERT_TRUE(store().IsEnoughCoin(car.unlockPrice));
  // Lowering the unlock counter does not touch the coins. A purchase takes both calls, and the
  // spender is responsible for making them together.
  store().UpdateUserItemCurrentUnlockAmount(car, -car.unlockPrice);
  store().UpdateUserCoin(-car.unlockPrice);

  EXPECT_TRUE(store().IsItemUnlocked(car));
  EXPECT_EQ(store().GetUserItemData(ItemType::Car, 2)->currentUnlockAmount, 0);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{car.unlockPrice + 300, 300}}));
  store().UpdateUserCoin(-1000);
  // 300 minus 1000 is stored as it is, a negative balance included.
  EXPECT_EQ(store().GetUserCoin(), -700) << "spenders test IsEnoughCoin; the store has no floor";
}

TEST_F(UserDataManagerTest, GrantingAPartlyUnlockedCarKeepsOneRecord) {
  // Leaves a locked record with two videos to go; the grant on the next line must complete this
  // record and not add a second one.
  store().UpdateUserItemCurrentUnlockAmount(Car(3), -1);
  store().SetUserItemUnlock(Car(3));
  // Car 1 has no record yet, so this grant has to create one.
  store().SetUserItemUnlock(Car(1));

  auto count = [&](int id) {
    return std::count_if(store()._userData.cars.begin(), store()._userData.cars.end(),
                         [&](const UserCarData& c) { return c.id == id; });
  };
  EXPECT_EQ(count(3), 1);
  EXPECT_EQ(count(1), 1);
  const UserData relaunched = Relaunch();
  const UserCarData& granted = relaunched.cars.back();
  // New records go to the end of the list, after cars 0 and 3, so the last one read back is car 1.
  EXPECT_EQ(granted.id, 1);
  EXPECT_TRUE(granted.isUnlocked);
  EXPECT_EQ(granted.wheels.size(), 1u) << "a car created here has the defaults of a car record";
}

TEST_F(UserDataManagerTest, PaintOnlyForOwnedCarsAndOnlyAsSixHexDigits) {
  // Creates the second entry of the list, which the checks on cars[1] below refer to.
  store().UpdateUserItemCurrentUnlockAmount(Car(3), -1);  // a record, still locked
  EXPECT_EQ(store().GetCarColor(Car(0)), "");
  // Given without the hash sign, which the store adds itself.
  store().SetCarColor(Car(0), "ff8800");
  EXPECT_EQ(store().GetCarColor(Car(0)), "#ff8800");
  // Refused because the hash sign is already there: the setter wants exactly six digits. The next
  // call has the right length but no hex digits. Both leave the earlier colour in place.
  store().SetCarColor(Car(0), "#00ff00");
  store().SetCarColor(Car(0), "zzzzzz");
  EXPECT_EQ(store().GetCarColor(Car(0)), "#ff8800");
  store().SetCarColor(Car(3), "00ff00");
  EXPECT_EQ(store().GetCarColor(Car(3)), "");
  EXPECT_EQ(store().GetUserItemData(ItemType::Car, 3), &store()._userData.cars[1]);
  // The field is read as well as the getter, to make sure that the colour was not stored and
  // merely hidden while the car is locked.
  EXPECT_EQ(store()._userData.cars[1].carColor, "");
  EXPECT_EQ(Relaunch().cars[0].carColor, "#ff8800");
}

TEST_F(UserDataManagerTest, WheelsAreOwnedPerCarAndMountedInMemoryOnly) {
  const BaseItemData& wheel = *catalogue().GetItemData(ItemType::Wheel, 1);
  store().SetUserItemUnlock(Car(1));
  // Pays the full price in one step, for car 0 alone.
  store().UpdateWheelCurrentUnlockAmount(Car(0), 1, -wheel.unlockPrice);

  EXPECT_TRUE(store().IsWheelUnlocked(Car(0), 1));
  EXPECT_FALSE(store().IsWheelUnlocked(Car(1), 1)) << "the same wheel has a separate record per car";
  EXPECT_FALSE(store().IsWheelUnlocked(Car(5), 0)) << "no car record";
  // The general item check answers false for a wheel even when a car owns it, so wheels have to be
  // asked about through IsWheelUnlocked.
  EXPECT_FALSE(store().IsItemUnlocked(wheel)) << "wheels have their own test";

  // The first argument is the car and the second the wheel.
  store().SetCarWheel(0, 1);
  EXPECT_TRUE(store().IsWheelSelected(Car(0), 1));
  // Besides creating the locked record for car 3, this call saves, and that takes the wheel
  // mounted two lines above to the file.
  store().UpdateUserItemCurrentUnlockAmount(Car(3), -1);
  store().SetCarWheel(3, 1);
  EXPECT_EQ(store().GetCarWheelID(3), -1) << "a locked car stores -1";
  EXPECT_EQ(Relaunch().cars[0].wheelID, 1) << "the wheel reached the file with the next saving operation";
}

TEST_F(UserDataManagerTest, SetCarWheelAloneIsNotSaved) {
  store().SetCarWheel(0, 2);
  // No saving operation followed, so the file still holds the wheel from the first launch.
  EXPECT_EQ(Relaunch().cars[0].wheelID, 0);
}

TEST_F(UserDataManagerTest, StarsCountOnlyGainsOverTheBestEverStored) {
  struct Case {
    int main;
    std::vector<int> subs;
    int total;
  };
  // Alternating sub-missions must not farm stars: the totals stop at the best per slot.
  const std::vector<Case> runs = {
      {1, {1, 0}, 2}, {1, {0, 1}, 3}, {1, {1, 0}, 3}, {0, {0, 0}, 3},
      {3, {0, 1}, 5}, {2, {1, 1}, 5}, {3, {1, 1}, 5},
  };
  // The first run gives 1 main and 1 sub star, total 2. The second brings the other sub-mission,
  // total 3. Repeating the first adds nothing. The 3 main stars improve on a best of 1, so 2 more
  // make 5, and from there the total stands still.
  for (const Case& run : runs) {
    store().UpdateUserRampLevelData(0, 4, Run(run.main, run.subs));
    EXPECT_EQ(store().GetUserRampSeasonTotalStar(0), run.total) << "after main " << run.main;
  }
  const UserLevelData& stored = *store().GetUserRampLevelData(0, 4);
  // The stored result combines the best of each slot over several runs; the last run alone did not
  // set it.
  EXPECT_EQ(stored.mainMission.missionStar, 3);
  EXPECT_EQ(stored.subMissions[0].missionStar, 1);
  EXPECT_EQ(stored.subMissions[1].missionStar, 1);
  // Seven runs of one level update a single record.
  EXPECT_EQ(store().GetUserRampSeason(0)->levels.size(), 1u);
  EXPECT_EQ(Relaunch().rampSeason[0].totalStar, 5);
}

// A save from an older catalogue may hold another number of slots: a missing slot counts as 0, and a run
// with fewer slots leaves the bests of the others stored, so they are not counted again when they return.
TEST_F(UserDataManagerTest, SubMissionBestsSurviveAListOfAnotherLength) {
  struct Case {
    std::vector<int> subs;
    int total;
  };
  // One slot gives 1 main and 1 sub star, total 2. The second slot is new and adds 1. The shorter
  // and the empty list then add nothing, and neither does the return of both slots in between.
  for (const Case& run : {Case{{1}, 2}, Case{{1, 1}, 3}, Case{{0}, 3}, Case{{1, 1}, 3}, Case{{}, 3}}) {
    store().UpdateUserRampLevelData(0, 4, Run(1, run.subs));
    EXPECT_EQ(store().GetUserRampSeasonTotalStar(0), run.total) << run.subs.size() << " slots";
  }
  const UserLevelData& stored = *store().GetUserRampLevelData(0, 4);
  // The last run had no slots at all, yet both stay stored: the list never shrinks to the length
  // of a run.
  ASSERT_EQ(stored.subMissions.size(), 2u);
  EXPECT_EQ(stored.subMissions[0].missionStar, 1);
  EXPECT_EQ(stored.subMissions[1].missionStar, 1);
}

// An edited save may hold any int32 where a star belongs: stored stars are held to their ranges when read,
// so a gain is never computed from a negative best and no season counts more than 5 stars a level.
TEST_F(UserDataManagerTest, StoredStarsAreHeldToTheirRanges) {
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  constexpr int kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    int storedMain;
    int storedSub;
    int gain;  // of a run with 3 main stars and its one sub-mission
  };
  // Main stars are read within 0 to 3 and a sub star within 0 to 1. The pair -5 and -1 counts as 0
  // and 0, so the run gains 3 and 1, where plain subtraction would give 10. The pair 99 and 7
  // counts as 3 and 1 and gains nothing. A stored 2 and 0 leave 1 and 1 to gain.
  for (const Case& k :
       {Case{-5, -1, 4}, Case{kMin, kMin, 4}, Case{99, 7, 0}, Case{kMax, kMax, 0}, Case{2, 0, 2}}) {
    SCOPED_TRACE(testing::Message() << k.storedMain << ", " << k.storedSub);
    UserRampSeasonData& season = store()._userData.rampSeason[0];
    season.totalStar = 10;
    // Replaces the level list on each round, so the result of the previous case does not count as
    // a best.
    season.levels = {Run(k.storedMain, {k.storedSub})};
    store().UpdateUserRampLevelData(0, 4, Run(3, {1}));
    EXPECT_EQ(store().GetUserRampSeasonTotalStar(0), 10 + k.gain);
    const UserLevelData& stored = *store().GetUserRampLevelData(0, 4);
    EXPECT_EQ(stored.mainMission.missionStar, 3);
    EXPECT_EQ(stored.subMissions[0].missionStar, 1);
  }

  const int seasonMost = catalogue().GetRampSeasonTotalStar(0);
  ASSERT_EQ(seasonMost, 5 * static_cast<int>(catalogue().GetRampSeasonLevels(0).size()));
  // Opens the second season so that it has a record; the loop below writes to rampSeason[1], which
  // would otherwise not exist.
  store().UpdateUserRampSeasonUnlockAmount(1, -catalogue().GetRampSeasonUnlockPrice(1));
  struct Total {
    int stored;
    int read;
  };
  for (const Total& k :
       {Total{kMax, seasonMost}, Total{seasonMost + 1, seasonMost}, Total{kMin, 0}, Total{-3, 0}}) {
    store()._userData.rampSeason[0].totalStar = k.stored;
    // Set on each round so that the sum is tested too: adding the stored number unclamped to the
    // first season's total could overflow int32.
    store()._userData.rampSeason[1].totalStar = kMax;
    EXPECT_EQ(store().GetUserRampSeasonTotalStar(0), k.read) << k.stored;
    EXPECT_EQ(store().GetTotalAllRampSeasonStar(), k.read + catalogue().GetRampSeasonTotalStar(1))
        << k.stored;
    store().UpdateUserRampSeasonTotalStar(0, 1);
    // The addition starts from the clamped total and not the stored one: from the minimum the
    // result is 1, and from a full season it stays full.
    EXPECT_EQ(store().GetUserRampSeasonTotalStar(0), std::min(k.read + 1, seasonMost)) << k.stored;
  }
}

// Coins near the int32 limits, as an edited save or the debug shortcut leaves them, stop at the limit.
TEST_F(UserDataManagerTest, CoinsAndUnlockCountersStopAtTheLimits) {
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  constexpr int kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    int coins;
    int change;
    int balance;
  };
  // The first two rows would leave the int32 range and stop at its ends. In the third, 2147483647
  // minus 2147483648 is -1, which fits, so a change of extreme size is applied exactly.
  for (const Case& k : {Case{kMax - 5, 999999, kMax}, Case{kMin, -1, kMin}, Case{kMax, kMin, -1}}) {
    store()._userData.coin = k.coins;
    std::vector<std::pair<int, int>> changes;
    engine::ScopedConnection sub = UserDataManager::OnCoinChanged.Add([&](int o, int n) {
      changes.push_back({o, n});
    });
    store().UpdateUserCoin(k.change);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{k.coins, k.balance}}));
  }
  // The balance of the last case is what the file holds; the limit cases before it were
  // overwritten by later saves.
  EXPECT_EQ(Relaunch().coin, -1);

  // Built by hand, because reaching the lowest counter through the store would take an extreme
  // update of its own.
  store()._userData.cars.push_back({});
  store()._userData.cars.back().id = 3;
  store()._userData.cars.back().currentUnlockAmount = kMin;
  store().UpdateUserItemCurrentUnlockAmount(Car(3), -1);
  // Wrapping round would turn the counter into a huge positive number and lock an unlocked car
  // again.
  EXPECT_EQ(store().GetUserItemData(ItemType::Car, 3)->currentUnlockAmount, kMin);
  EXPECT_TRUE(store().IsItemUnlocked(Car(3)));
  store().UpdateUserItemCurrentUnlockAmount(Car(3), kMax);
  // The minimum plus the maximum is -1, in range and still below the point at which a car is
  // locked.
  EXPECT_EQ(store().GetUserItemData(ItemType::Car, 3)->currentUnlockAmount, -1);
}

TEST_F(UserDataManagerTest, SeasonTotalsAndLockedSeasons) {
  // Set directly and not through runs, since only the sum over the seasons matters: 12 here and 7
  // in the next season make 19.
  store()._userData.rampSeason[0].totalStar = 12;
  store().UpdateUserRampSeasonUnlockAmount(1, -catalogue().GetRampSeasonUnlockPrice(1));
  store().UpdateUserRampSeasonTotalStar(1, 7);
  EXPECT_EQ(store().GetTotalAllRampSeasonStar(), 19);
  EXPECT_TRUE(store().IsRampSeasonUnlocked(1));
  EXPECT_EQ(store().GetUserLastestRampSeason()->id, 1);
  EXPECT_FALSE(store().IsLevelUnlocked(2, 0)) << "no record for season 2";
  // Writing to a season without a record is ignored and creates none, and reading it answers 0.
  store().SetHighestRampSeasonLevel(2, 5);
  EXPECT_EQ(store().GetHighestRampSeasonLevel(2), 0);
}

TEST_F(UserDataManagerTest, DamagedRecordIsReadFromTheBackupCopy) {
  store().UpdateUserCoin(250);
  store().UpdateUserCoin(50);  // the backup now holds 250, the main file 300
  engine::DestroyImmediate(store().gameObject());
  engine::SaveStore::Close();
  const std::filesystem::path file = engine::SaveStore::Path();
  // Valid JSON, so the file itself reads without trouble; the fault appears only when the text is
  // converted to a number of coins.
  std::ofstream(file) << R"({"user_data": {"$type": "UserData", "coin": "lots"}})";

  // The fallback costs the last save: the 50 coins added after the backup was made are gone.
  EXPECT_EQ(store().GetUserCoin(), 250);
  EXPECT_TRUE(log().ContainsFragment("[UserDataManager] user_data restored from"));
}

TEST_F(UserDataManagerTest, RecordDamagedBeyondTheBackupIsKeptBesideTheFreshOne) {
  store().UpdateUserCoin(250);
  engine::DestroyImmediate(store().gameObject());
  engine::SaveStore::Close();
  const std::filesystem::path file = engine::SaveStore::Path();
  // With no backup left, the store has to start afresh, and the damaged file is the sole trace of
  // the old progress.
  std::filesystem::remove(engine::AtomicFile::BackupPath(file));
  std::ofstream(file) << "{\"user_data\": tru";

  EXPECT_EQ(store().GetUserCoin(), 0);
  // The suffix is the time on the fixture's clock, which is why the name can be written out in
  // full.
  const std::string kept = file.string() + ".corrupt-20260601-120000";
  ASSERT_TRUE(std::filesystem::exists(kept));
  std::ifstream in(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"user_data\": tru");
  EXPECT_TRUE(log().ContainsFragment("cannot be read; kept as"));
}

// Damage the bytes show (not JSON, an empty file) and damage only the record shows (a value that does not
// convert, a file wiped to `{}` or holding other keys) all read the `.bak` copy.
const char* const kDamages[] = {
    "{\"user_data\": tru", "", R"({"user_data": {"$type": "UserData", "coin": "lots"}})", "{}",
    R"({"RateCount": 3})",
};

TEST_F(UserDataManagerTest, DamagedFileIsReadFromTheBackupAndKeptAside) {
  for (const char* damage : kDamages) {
    SCOPED_TRACE(damage);
    SaveTwoBalancesThenDamage(damage);
    EXPECT_EQ(store().GetUserCoin(), 250);
    // Exactly one copy is expected, because the folder is emptied before each round.
    EXPECT_EQ(KeptCopies(), std::vector<std::string>{damage});
    // A further launch shows that the recovered record was written back and the main file can be
    // read again.
    EXPECT_EQ(Relaunch().coin, 250);
  }
}

TEST_F(UserDataManagerTest, CrashAtAnyStepOfTheSaveAfterAFallbackKeepsTheProgress) {
  for (const char* damage : kDamages) {
    for (engine::AtomicFile::CrashPoint point :
         {engine::AtomicFile::CrashPoint::AfterSweep, engine::AtomicFile::CrashPoint::AfterTempWrite,
          engine::AtomicFile::CrashPoint::AfterBackup, engine::AtomicFile::CrashPoint::AfterRename}) {
      SCOPED_TRACE(testing::Message() << damage << " / step " << static_cast<int>(point));
      SaveTwoBalancesThenDamage(damage);
      // Armed after the two balances are prepared, so that the saves made there complete and the
      // one during the load is hit.
      engine::AtomicFile::SimulateCrashForTests(point);
      EXPECT_EQ(store().GetUserCoin(), 250);  // the load saves at once, and dies in that save

      // Whichever step was interrupted, either the main file or its backup must still hold the 250
      // coins. Losing the good backup to a copy of the damaged main file is the failure this
      // guards against.
      EXPECT_EQ(Relaunch().coin, 250);
      EXPECT_EQ(Relaunch().coin, 250) << "the save after the restart completed";
    }
  }
}

TEST_F(UserDataManagerTest, RecordTheGameRemovedIsNotRestoredFromTheBackup) {
  store().UpdateUserCoin(250);
  store().UpdateUserCoin(50);
  // A deliberate removal leaves a readable file without the record. It has to be told apart from a
  // file wiped to {}, for which the tests above expect the backup to be used.
  ASSERT_TRUE(engine::SaveStore::DeleteKey(std::string(Constant::USER_DATA_KEY)));
  Quit();
  // Drops earlier messages, so the absence of "restored" below speaks for this launch alone.
  log().Clear();

  EXPECT_EQ(store().GetUserCoin(), 0);
  EXPECT_FALSE(log().ContainsFragment("restored"));
}

TEST_F(UserDataManagerTest, FailedSaveIsLoggedAndGoesOutWithTheNextSave) {
  // A folder with something in it stands where the backup file belongs. A file cannot replace it,
  // so the save fails without any need to change permissions.
  const std::filesystem::path blocker = engine::AtomicFile::BackupPath(engine::SaveStore::Path()) / "inside";
  std::filesystem::create_directories(blocker);  // the write cannot replace the backup
  store().UpdateUserCoin(5);
  EXPECT_TRUE(log().ContainsFragment("[UserDataManager] user_data not saved"));

  std::filesystem::remove_all(blocker.parent_path());
  // The failed save left the 5 coins in memory, and this one writes the whole record: 5 plus 1
  // gives the 6 read back.
  store().UpdateUserCoin(1);
  EXPECT_EQ(Relaunch().coin, 6);
}

}  // namespace
}  // namespace Base::Brimwood
