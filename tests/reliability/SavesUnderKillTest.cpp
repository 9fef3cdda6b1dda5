// Saves under SIGKILL: a child process plays level after level, saving the way the game does at each
// level's end (progress, profile, preferences), and is killed at a random moment. A fresh process then
// loads: everything the child confirmed must be there, and every save file must read whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/catalogue/GameDataManager.h"
#include "data/profile/GameData.h"
#include "data/progress/UserDataManager.h"
#include "data/save/DataManagerBase.h"
#include "engine/object/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/RecordFile.h"
#include "engine/storage/SaveStore.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

constexpr int kKills = 1000;
/// A new player every so many kills, so that first saves and fresh records are killed too.
constexpr int kKillsPerPlayer = 100;
/// The kill lands uniformly within this time, after the start (one kill in four: the load and its save)
/// or after the load (the others: a few levels' saves).
constexpr std::chrono::microseconds kLatestKill{10'000};
constexpr const char* kPlayedKey = "levelsPlayed";
constexpr std::string_view kChecked = "checked\n";
constexpr const char* kNoProfile = "[LoadData] Error game NOT found";
constexpr const char* kNotSaved =
    "[UserDataManager] user_data not saved; it goes out whole with the next save";

/// What the child writes to the pipe, each only after the save that holds it returned.
struct Confirmation {
  enum Kind : std::int32_t { Coins, Stars, Car, Highest, Profile, Played };
  Kind kind;
  std::int32_t id;
  std::int32_t value;
};

/// Everything confirmed since the player began.
struct Confirmed {
  std::int32_t coins = 0;
  std::map<std::int32_t, std::int32_t> stars;  // level id → best main stars
  std::set<std::int32_t> cars;
  std::int32_t highest = 0;
  std::int32_t profile = 0;
  std::int32_t played = 0;

  void Add(const Confirmation& c) {
    switch (c.kind) {
      case Confirmation::Coins:
        coins = std::max(coins, c.value);
        break;
      case Confirmation::Stars:
        stars[c.id] = std::max(stars[c.id], c.value);
        break;
      case Confirmation::Car:
        cars.insert(c.id);
        break;
      case Confirmation::Highest:
        highest = std::max(highest, c.value);
        break;
      case Confirmation::Profile:
        profile = std::max(profile, c.value);
        break;
      case Confirmation::Played:
        played = std::max(played, c.value);
        break;
    }
  }
};

class SavesUnderKillTest : public testing_support::EngineFixture {
 protected:
  SavesUnderKillTest() {
    UserDataManager::loadScene = [](std::string_view) {};
    // The catalogue is shipped data, read once here; each start of the game (a child process) begins from
    // this state, with no store opened yet, as a new process does.
    catalogue = GameDataManager::Instance();
    seasonLevels = catalogue->GetRampSeasonLevels(0);
    cars = static_cast<std::int32_t>(catalogue->GetCarData().itemDatas.size());
  }
  ~SavesUnderKillTest() override { UserDataManager::loadScene = nullptr; }

  /// The game at a level's end, level after level until it is killed: stars, coins and unlocks through the
  /// progress store, the profile through the data manager's save file, the play count in the preferences.
  [[noreturn]] void PlayUntilKilled(int confirmations) {
    UserDataManager& progress = *UserDataManager::Instance();
    GameData profile = DataManagerBase::Load<GameData>().value_or(GameData::New());
    if (!profile.userData) profile.userData = std::make_shared<Base::UserData>();
    int played = engine::Prefs::GetInt(kPlayedKey, 0);
    auto confirm = [&](Confirmation::Kind kind, std::int32_t id, std::int32_t value) {
      const Confirmation c{kind, id, value};
      if (write(confirmations, &c, sizeof c) != sizeof c) _exit(3);
    };
    // A progress save that fails is logged and retried by the next one: nothing after it is confirmed.
    auto progressSaved = [&] { return !log().ContainsFragment(kNotSaved); };
    while (true) {
      const LevelData& level = seasonLevels[static_cast<std::size_t>(played) % seasonLevels.size()];
      UserLevelData run;
      run.levelID = level.levelID;
      run.mainMission.missionStar = 1 + played / static_cast<int>(seasonLevels.size()) % 3;
      progress.UpdateUserRampLevelData(0, level.levelID, run);
      if (!progressSaved()) _exit(2);
      confirm(Confirmation::Stars, level.levelID, run.mainMission.missionStar);

      progress.UpdateUserCoin(25);
      if (!progressSaved()) _exit(2);
      confirm(Confirmation::Coins, 0, progress.GetUserCoin());

      const std::int32_t car = played % cars;
      progress.SetUserItemUnlock(*catalogue->GetItemData(ItemType::Car, car));
      if (!progressSaved()) _exit(2);
      confirm(Confirmation::Car, car, 1);

      progress.SetHighestLevel(std::max(progress.GetHighestLevel(), played + 1));
      if (!progressSaved()) _exit(2);
      confirm(Confirmation::Highest, 0, progress.GetHighestLevel());

      ++profile.userData->totalComplete;
      if (!DataManagerBase::Save(profile)) _exit(2);
      confirm(Confirmation::Profile, 0, profile.userData->totalComplete);

      engine::Prefs::SetInt(kPlayedKey, ++played);
      if (!engine::Prefs::Save()) _exit(2);
      confirm(Confirmation::Played, 0, played);
    }
  }

  /// A fresh start after the kill: every file reads whole, and the loaded stores hold everything confirmed.
  /// Answers what is wrong, or nothing.
  std::string CheckLoad(const Confirmed& confirmed) {
    std::ostringstream problems;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir().path())) {
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
        problems << "a damaged file was kept: " << entry.path().filename().string() << "\n";
    }
    CheckWhole(
        engine::SaveStore::Path(),
        [](const std::string& bytes) {
          const nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
          return root.is_object() && root.contains("user_data");
        },
        problems);
    CheckWhole(
        FileData::PathOf(DataManagerBase::SAVEFILE),
        [](const std::string& bytes) {
          return engine::RecordFile::Decode<GameData>(bytes, "game.gd").has_value();
        },
        problems);
    CheckWhole(
        engine::DataFolder::Path() / "prefs.json",
        [](const std::string& bytes) { return nlohmann::json::parse(bytes, nullptr, false).is_object(); },
        problems);

    log().Clear();
    UserDataManager& progress = *UserDataManager::Instance();
    const std::optional<GameData> profile = DataManagerBase::Load<GameData>();
    const int played = engine::Prefs::GetInt(kPlayedKey, 0);
    for (const engine::LogLine& line : log().Lines()) {
      // A kill before the first profile save leaves none: the game's first start says so.
      if (line.level >= engine::LogLevel::Warning && line.text != kNoProfile)
        problems << "the load logged: " << line.text << "\n";
    }
    if (progress.GetUserCoin() < confirmed.coins)
      problems << "coins " << progress.GetUserCoin() << " < confirmed " << confirmed.coins << "\n";
    for (const auto& [levelID, stars] : confirmed.stars) {
      const UserLevelData* level = progress.GetUserRampLevelData(0, levelID);
      const int loaded = level ? level->mainMission.missionStar : 0;
      if (loaded < stars)
        problems << "level " << levelID << ": stars " << loaded << " < confirmed " << stars << "\n";
    }
    for (const std::int32_t car : confirmed.cars) {
      if (!progress.IsItemUnlocked(*catalogue->GetItemData(ItemType::Car, car)))
        problems << "car " << car << " confirmed unlocked is locked\n";
    }
    if (progress.GetHighestLevel() < confirmed.highest)
      problems << "highest level " << progress.GetHighestLevel() << " < confirmed " << confirmed.highest
               << "\n";
    const int completed = profile && profile->userData ? profile->userData->totalComplete : 0;
    if (completed < confirmed.profile)
      problems << "profile totalComplete " << completed << " < confirmed " << confirmed.profile << "\n";
    if (played < confirmed.played)
      problems << "preference " << played << " < confirmed " << confirmed.played << "\n";
    return problems.str();
  }

  /// The first thing each start of the game does: load, and say on `report` what is wrong after kChecked,
  /// in one write, so that a report the kill cuts short is empty rather than clean.
  void CheckAndReport(int report, const Confirmed& confirmed) {
    std::string text = std::string(kChecked) + CheckLoad(confirmed);
    text.resize(std::min<std::size_t>(text.size(), PIPE_BUF));
    (void)!write(report, text.data(), text.size());
    close(report);
  }

  GameDataManager* catalogue = nullptr;
  std::vector<LevelData> seasonLevels;
  std::int32_t cars = 0;

 private:
  /// The file and its `.bak`, where they exist, must each read whole.
  template <class Whole>
  static void CheckWhole(const std::filesystem::path& file, Whole whole, std::ostringstream& problems) {
    for (const std::filesystem::path& path : {file, engine::AtomicFile::BackupPath(file)}) {
      std::error_code error;
      if (!std::filesystem::exists(path, error)) continue;
      std::ifstream in(path, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (!whole(bytes)) problems << path.filename().string() << " does not read whole\n";
    }
  }
};

/// Everything the pipe holds until its writer is gone.
std::string ReadAll(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return bytes;
}

TEST_F(SavesUnderKillTest, EverythingConfirmedSurvivesAKillAtAnyMoment) {
  ASSERT_FALSE(seasonLevels.empty());
  ASSERT_GT(cars, 0);
  std::mt19937 random(20261226);
  std::uniform_int_distribution<std::int64_t> delay(0, kLatestKill.count());
  Confirmed confirmed;
  int confirmedSaves = 0;
  int checks = 0;
  int kills = 0;
  struct Kill {
    std::chrono::microseconds delay;
    bool afterLoad;
  };
  // One start of the game: it checks what it loads, then (when it is to be killed) plays until the kill.
  auto start = [&](std::optional<Kill> killAfter) {
    int confirmations[2];
    int report[2];
    ASSERT_EQ(pipe(confirmations), 0);
    ASSERT_EQ(pipe(report), 0);
    const pid_t game = fork();
    if (game == 0) {
      close(confirmations[0]);
      close(report[0]);
      CheckAndReport(report[1], confirmed);
      if (killAfter) PlayUntilKilled(confirmations[1]);
      _exit(0);
    }
    ASSERT_GT(game, 0);
    close(confirmations[1]);
    close(report[1]);
    std::string problems;
    // The report pipe ends when the check is done (or the game is gone).
    if (killAfter && killAfter->afterLoad) problems = ReadAll(report[0]);
    if (killAfter) {
      std::this_thread::sleep_for(killAfter->delay);
      kill(game, SIGKILL);
      ++kills;
    }
    if (!killAfter || !killAfter->afterLoad) problems = ReadAll(report[0]);
    const std::string confirmationBytes = ReadAll(confirmations[0]);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    // A game that ends on its own before the kill found a save that failed.
    if (killAfter) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended with " << status;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check ended with " << status;
    }
    // A report cut short by the kill is empty; the next start checks the same and more.
    if (!problems.empty()) {
      ++checks;
      ASSERT_EQ(problems, kChecked) << "the start after kill " << kills << ":\n" << problems;
    } else {
      ASSERT_TRUE(killAfter) << "the check reported nothing";
    }
    for (std::size_t at = 0; at + sizeof(Confirmation) <= confirmationBytes.size();
         at += sizeof(Confirmation)) {
      Confirmation c;
      std::memcpy(&c, confirmationBytes.data() + at, sizeof c);
      confirmed.Add(c);
      ++confirmedSaves;
    }
  };
  for (int round = 0; round < kKills; ++round) {
    if (round % kKillsPerPlayer == 0) {
      // The last kill of the player before is checked before the data folder is emptied.
      if (round > 0) start(std::nullopt);
      for (const auto& entry : std::filesystem::directory_iterator(dataDir().path()))
        std::filesystem::remove_all(entry.path());
      confirmed = {};
    }
    start(Kill{std::chrono::microseconds(delay(random)), round % 4 != 0});
    if (HasFatalFailure()) return;
  }
  start(std::nullopt);
  // The kills landed among the saves, not only before the first one, and every start killed after its
  // load checked. How many saves fit before a kill depends on the machine (a loaded 2-core one under
  // ASan confirms about 0.4 a kill, an idle one several): a quarter a kill still means most rounds were
  // killed among the saves.
  EXPECT_GT(confirmedSaves, kKills / 4);
  EXPECT_GE(checks, kKills * 3 / 4);
}

}  // namespace
}  // namespace Base::Brimwood
