// The start-up remote configuration with services on worker threads: validated, guarded writes into the
// saved record, the late fetch that changes nothing, and the saved values offered back as defaults.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "data/profile/DataManager.h"
#include "services/FirebaseRemote.h"
#include "tests/services/FirebaseFixture.h"

namespace Base {
namespace {

using Brimwood::Constant;

// Exercises the remote configuration from start-up to save file and back. A test writes the remote
// values to a file, runs the start-up, which applies them to the game's config record, and
// compares that record with what should have been taken or refused. Calling Launch again plays a
// restart: the data manager and its statics are dropped, so whatever is read afterwards has come
// through the save file. The record and the Constant values are global state, so the fixture
// resets them around each test.
class FirebaseRemoteThreadsTest : public FirebaseFixture {
 protected:
  FirebaseRemoteThreadsTest() { Launch(); }
  ~FirebaseRemoteThreadsTest() override {
    Forget();
    // The remote values are written into these statics too, and they outlive the fixture; without
    // the reset, the 90 applied in the first test would leak into later ones.
    Constant::SPCITY_PLAY_SESSION_TIME = 60;
    Constant::SPCTIY_TIME_WAIT_COMPLETE = 3;
  }

  /// A start: a fresh data manager that loads the save file at its first frame.
  void Launch() {
    // Clearing IsLoaded here makes the assertion below prove a new load rather than see the flag
    // of the last one.
    Forget();
    auto& manager = world().CreateGameObject("DataManager").AddComponent<DataManager>();
    auto vehicles = std::make_shared<VehicleDatas>();
    vehicles->list.resize(1);
    vehicles->list[0].name = vehicles->list[0].id = "car_0";
    manager.vehicleDatas = vehicles;
    StepFrames(1);
    ASSERT_TRUE(DataManager::IsLoaded);
  }
  void Forget() {
    if (DataManager* live = DataManager::instance.get()) engine::DestroyImmediate(live->gameObject());
    DataManager::IsLoaded = false;
    DataManager::GameData = nullptr;
    DataManager::UserData = nullptr;
    DataManager::GameConfig = nullptr;
    DataManager::VehicleDatas = nullptr;
  }
  void WriteRemote(const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is fully on disk before
    // StartUp runs.
    std::ofstream(dataDir().path() / sdk::remoteconfig::RemoteSource::kDataFolderFile) << text;
  }
  void StartUp() {
    Run(FirebaseRemote::Init());
    Run(FirebaseRemote::Get());
  }
  // Looked up at each call because Launch replaces the record; a reference kept across a Launch
  // must not be used.
  GameConfig& config() { return *DataManager::GameConfig; }
};

TEST_F(FirebaseRemoteThreadsTest, RemoteValuesAreValidatedWrittenThroughTheGuardsAndSaved) {
  WriteRemote(R"({"timePlayToShowAd": "20.5", "timePlayToShowAdReduce": "NaN", "timeToWaitOpenAd": 1e6,
                  "rewardByAd": 0, "rewardLevel": -4, "rewardLevelScale": "0.2", "adShowFromLevel": -3,
                  "adShowInterFTUE": "3", "adInterOpenUnitId": "http://unit.example/x",
                  "adMrecOpenUnitId": "ca-app-pub-1234567890123456/1234567890", "FTUE_Character": "bolt",
                  "adInterOnStart": "false", "timeSessionSPCity": 90, "timeWaitCompleteSPCity": "-1",
                  "bundleVersion": "99999999999"})");
  StartUp();

  struct Field {
    const char* name;
    std::function<double(GameConfig&)> read;
    // Settings held as float are expected as 8.6f or 0.2f, not 8.6 or 0.2: widened to double, 8.6f
    // is about 8.60000038, and the comparison is exact.
    double expected;
  };
  // The adShowFromLevel row reads the raw field, since the accessor would replace the -3 with 0
  // while being checked.
  const std::vector<Field> fields = {
      {"timePlayToShowAd", [](GameConfig& c) { return c.timePlayToShowAd(); }, 20.5},
      {"timePlayToShowAdReduce (NaN refused)", [](GameConfig& c) { return c.timePlayToShowAdReduce(); }, 15},
      {"timeToWaitOpenAd (out of range)", [](GameConfig& c) { return c.timeToWaitOpenAd(); }, 8.6f},
      {"rewardByAd (0 refused)", [](GameConfig& c) { return c.rewardByAd(); }, 500},
      {"rewardLevel (negative refused)", [](GameConfig& c) { return c.rewardLevel(); }, 50},
      {"rewardLevelScale", [](GameConfig& c) { return c.rewardLevelScale(); }, 0.2f},
      {"adShowFromLevel stored as read", [](GameConfig& c) { return c._adShowFromLevel; }, -3},
      {"adShowInterFTUE", [](GameConfig& c) { return c.adShowInterFTUE; }, 3},
      {"adInterOnStart", [](GameConfig& c) { return c.adInterOnStart(); }, 0},
      {"bundleVersion (beyond 32 bits)", [](GameConfig& c) { return c.bundleVersion; }, 999999999},
  };
  const auto check = [&](const char* when) {
    for (const Field& f : fields) EXPECT_EQ(f.read(config()), f.expected) << when << ": " << f.name;
    EXPECT_EQ(config().adInterOpenUnitId, "") << when;
    EXPECT_EQ(config().adMrecOpenUnitId, "ca-app-pub-1234567890123456/1234567890") << when;
    EXPECT_EQ(config().FTUE_Character(), "bolt") << when;
  };
  check("applied");
  // 90 is accepted, while -1 lies outside [0, 60] and leaves the 3 in place.
  EXPECT_EQ(Constant::SPCITY_PLAY_SESSION_TIME, 90);
  EXPECT_EQ(Constant::SPCTIY_TIME_WAIT_COMPLETE, 3);
  // Has to come after the check above, because this read changes the stored value.
  EXPECT_EQ(config().adShowFromLevel(), 0);
  for (const char* warning : {"[Firebase] Remote timeToWaitOpenAd: 1e+06 is outside [0, 60]; keeping 8.6",
                              "[Firebase] Remote rewardByAd: 0 is outside [1, 100000]; keeping 500",
                              "[Firebase] Remote adInterOpenUnitId: \"http://unit.example/x\" is not a valid "
                              "value; keeping \"\"",
                              "[Firebase] Remote timeWaitCompleteSPCity: -1 is outside [0, 60]; keeping 3"}) {
    EXPECT_TRUE(log().Contains(warning)) << warning;
  }
  EXPECT_TRUE(log().ContainsFragment("\nFirebase Status: Available\nAnalytic Status: Initialized\n"));

  config().adShowFromLevel(-3);  // the guarded read above stored 0; saved as applied
  // Launch drops the record in memory, so the -3 just put back must be saved first.
  DataManager::Save();
  Launch();
  check("after a restart");
}

TEST_F(FirebaseRemoteThreadsTest, AHugeRemoteValueIsLoggedCutAndEscaped) {
  const std::string huge = "evil\r\x1b[2J" + std::string(200000, 'z');
  // Starts with an escape byte, so it cannot be read as a number despite its 20000 digits.
  const std::string large = "\x1b[2J" + std::string(20000, '9');
  WriteRemote(
      nlohmann::json{{"FTUE_Level", huge}, {"timePlayToShowAd", large}, {"rewardByAd", large}}.dump());
  StartUp();
  EXPECT_EQ(config().FTUE_Level(), "");
  EXPECT_EQ(config().timePlayToShowAd(), 15);
  EXPECT_EQ(config().rewardByAd(), 500);
  // Summed over the whole log: one large value logged uncut is 20004 characters, enough by itself
  // to break the limit of 20000 below.
  std::size_t logged = 0;
  for (const std::string& line : log().Texts()) {
    logged += line.size();
    EXPECT_EQ(line.find_first_of("\r\x1b"), std::string::npos) << line.substr(0, 200);
  }
  EXPECT_LT(logged, 20000u);
  EXPECT_TRUE(log().ContainsFragment("[Firebase] Remote FTUE_Level: \"evil\\r\\x1b[2Jzzz"));
}

TEST_F(FirebaseRemoteThreadsTest, AFetchAnsweringAfterTheTimeOutLeavesTheRecordAndTheSaveAlone) {
  WriteRemote(R"({"timePlayToShowAd": 30, "rewardByAd": 700})");
  // Queued before StartUp so that the fetch finds it: a success, but one that takes 3 seconds to
  // answer.
  services().remoteConfig().script("FetchAsync").Queue(sdk::Outcome::Success(sdk::Latency::Seconds(3)));
  StartUp();
  // Keeps running after the start-up has given up, so a late write would show in the checks below.
  Settle(120);
  EXPECT_EQ(config().timePlayToShowAd(), 15);
  EXPECT_EQ(config().rewardByAd(), 500);
  EXPECT_FALSE(log().ContainsFragment("\nFirebase Status: "));
  // Nothing is saved by hand here, so a 700 after this restart would mean the start-up had saved
  // the late values.
  Launch();
  EXPECT_EQ(config().rewardByAd(), 500);
}

TEST_F(FirebaseRemoteThreadsTest, TheValuesAppliedLastAreOfferedAsDefaultsOnTheNextStart) {
  WriteRemote(R"({"timePlayToShowAd": 30, "rewardByAd": 700})");
  StartUp();
  ASSERT_EQ(config().rewardByAd(), 700);
  // No Save call comes before this restart: the 700 found below is there because applying the
  // values saves them.
  Launch();
  const auto defaults = FirebaseRemote::Defaults(config());
  // An assertion that ends the test, as front() and back() below need a list that is not empty.
  ASSERT_EQ(defaults.size(), 29u);
  EXPECT_EQ(defaults.front().first, "bundleVersion");
  EXPECT_EQ(defaults.back().first, "timeSessionSPCity");
  // An absent key gives an empty DefaultValue, so the comparison fails with a message instead of
  // the lookup breaking.
  const auto valueOf = [&](const std::string& key) {
    for (const auto& [name, value] : defaults) {
      if (name == key) return value;
    }
    return sdk::remoteconfig::RemoteConfig::DefaultValue{};
  };
  EXPECT_EQ(valueOf("timePlayToShowAd"), sdk::remoteconfig::RemoteConfig::DefaultValue{30.0});
  EXPECT_EQ(valueOf("rewardByAd"), sdk::remoteconfig::RemoteConfig::DefaultValue{std::int64_t{700}});
  // Floats are offered by their shortest text, so the service reads back exactly what the record holds.
  EXPECT_EQ(valueOf("timeToWaitOpenAd"), sdk::remoteconfig::RemoteConfig::DefaultValue{8.6});
  // Not among the remote values of this test, so it shows that settings the service never sent are
  // offered from the record as well.
  EXPECT_EQ(valueOf("FTUE_Character"),
            sdk::remoteconfig::RemoteConfig::DefaultValue{std::string("masarati")});
}

}  // namespace
}  // namespace Base
