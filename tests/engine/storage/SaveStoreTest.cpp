/*
 * Checks SaveStore, a process-wide store that keeps values under string keys in one JSON file.
 * Saves and deletions reach the file at once, so tests reopen the store, or read the file
 * directly, to tell stored data from data held in memory. Records go through the same field lists
 * as RecordFile, and a value that does not convert gives the caller's default. The fixture points
 * the store and the data folder at a temporary directory and must undo both, as they outlive a
 * single test.
 */
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Unlock {
  std::string id;
  int missing = 0;
  // Lets the tests compare whole records with what Load() and TryLoad() answer.
  bool operator==(const Unlock&) const = default;
};
STUNTLINE_RECORD(Unlock, "Unlock", id, missing)

struct Progress {
  int coins = 0;
  // A default that is not empty, so a field missing from a file can be told from one read as empty
  // text.
  std::string carId = "car_1";
  std::vector<Unlock> unlocks;
  bool operator==(const Progress&) const = default;
};
STUNTLINE_RECORD(Progress, "UserData", coins, carId, unlocks)

class SaveStoreTest : public testing::Test {
 protected:
  // The override comes before Open(), so no path taken from the data folder can lead outside the
  // temporary directory. The members declared below are already built when this body runs.
  SaveStoreTest() {
    DataFolder::SetOverride(dir.path());
    SaveStore::Open(file);
  }
  // The body runs before the members are destroyed, so the store is closed while its directory
  // still exists.
  ~SaveStoreTest() override {
    SaveStore::Close();
    DataFolder::ClearOverride();
  }

  // Drops what the store holds in memory, so that later loads show what the file contains.
  void Reopen() {
    SaveStore::Close();
    SaveStore::Open(file);
  }

  testing_support::TempDir dir;
  fs::path file = dir.path() / "progress.json";
  LogCapture log;
};

TEST_F(SaveStoreTest, SavedRecordReadsBackAfterReopening) {
  const Progress saved{1250, "car_7", {{"car_3", 2}, {"wheel_1", 0}}};
  ASSERT_TRUE(SaveStore::Save("user_data", saved));
  ASSERT_TRUE(SaveStore::Save("RateCount", 4));

  Reopen();
  EXPECT_EQ(SaveStore::Load("user_data", Progress{}), saved);
  EXPECT_EQ(SaveStore::TryLoad<int>("RateCount"), 4);
  // A key that is not there is an ordinary answer and logs nothing, unlike a value that does not
  // convert.
  EXPECT_EQ(SaveStore::TryLoad<Progress>("missing"), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());
}

// A value that cannot be read as the requested type must survive, even when the file is written
// again for another key.
TEST_F(SaveStoreTest, ValueThatDoesNotConvertAnswersDefaultAndStaysStored) {
  const std::pair<const char*, Json> stored[] = {
      {"another record", Json{{"$type", "Unlock"}, {"id", "car_3"}, {"missing", 2}}},
      {"field of another kind", Json{{"$type", "UserData"}, {"coins", "lots"}}},
      {"damaged list item",
       Json{{"$type", "UserData"}, {"unlocks", Json::array({Json{{"$type", "Unlock"}, {"missing", 0.5}}})}}},
      {"untagged object", Json{{"coins", 3}}},
      {"plain value", Json(12)},
  };
  // These values match neither the stored data nor the defaults of Progress, so a partly filled
  // record cannot pass for the fallback.
  const Progress fallback{-1, "fallback", {}};
  for (const auto& [name, value] : stored) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(SaveStore::Save("user_data", value));
    // Cleared after the save, so the message checked below comes from Load().
    log.Clear();

    EXPECT_EQ(SaveStore::Load("user_data", fallback), fallback);
    EXPECT_TRUE(log.ContainsFragment("SaveStore: key \"user_data\" does not convert: "));

    // Saving another key writes the file anew. The value that did not convert has to be carried
    // along, and reading it as plain Json after reopening shows it unchanged.
    ASSERT_TRUE(SaveStore::Save("other", 1));
    Reopen();
    EXPECT_EQ(SaveStore::TryLoad<Json>("user_data"), value);
  }
}

TEST_F(SaveStoreTest, FieldsMissingFromAnOlderFileKeepDefaultsAndUnknownOnesAreIgnored) {
  // The store is closed while the file is written by hand, so that Open() reads the new content.
  // The stream is a temporary and closes at the end of its statement, before Open() runs.
  SaveStore::Close();
  std::ofstream(file) << R"({"user_data": {"$type": "UserData", "coins": 40, "retiredField": [1, 2]}})";
  SaveStore::Open(file);

  const Progress loaded = SaveStore::Load("user_data", Progress{});
  EXPECT_EQ(loaded.coins, 40);
  EXPECT_EQ(loaded.carId, "car_1");
  EXPECT_TRUE(loaded.unlocks.empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveStoreTest, DeletionsAreWrittenThrough) {
  ASSERT_TRUE(SaveStore::Save("a", 1));
  ASSERT_TRUE(SaveStore::Save("b", 2));
  ASSERT_TRUE(SaveStore::DeleteKey("a"));
  Reopen();
  EXPECT_FALSE(SaveStore::KeyExists("a"));
  EXPECT_TRUE(SaveStore::KeyExists("b"));

  ASSERT_TRUE(SaveStore::DeleteAll());
  Reopen();
  EXPECT_FALSE(SaveStore::KeyExists("b"));
}

TEST_F(SaveStoreTest, FileHoldsEveryKeyAfterSavesDeletionsAndOpeningAnotherFile) {
  // Reads the file past the store, so these checks see what is on disk without closing it.
  auto written = [&](const fs::path& path) { return Json::parse(*AtomicFile::Read(path)); };
  const Progress first{1, "car_1", {{"car_3", 2}}};
  const Progress second{2, "car_2", {}};
  ASSERT_TRUE(SaveStore::Save("user_data", first));
  ASSERT_TRUE(SaveStore::Save("RateCount", 4));
  // Replaces a key already written. The file must hold the new record once and keep RateCount.
  ASSERT_TRUE(SaveStore::Save("user_data", second));
  EXPECT_EQ(written(file), (Json{{"RateCount", 4}, {"user_data", record::ToJson(second)}}));
  EXPECT_EQ(SaveStore::Load("user_data", Progress{}), second);

  ASSERT_TRUE(SaveStore::DeleteKey("RateCount"));
  ASSERT_TRUE(SaveStore::Save("user_data", first));
  EXPECT_EQ(written(file), (Json{{"user_data", record::ToJson(first)}}));

  ASSERT_TRUE(SaveStore::DeleteAll());
  // After DeleteAll() the next save must not bring back earlier keys from memory.
  ASSERT_TRUE(SaveStore::Save("Language", std::string("de")));
  EXPECT_EQ(written(file), (Json{{"Language", "de"}}));

  const fs::path other = dir.path() / "other.json";
  ASSERT_TRUE(AtomicFile::Write(other, R"({"kept":{"nested":[1,2.5,null]}})"));
  // Switches files without closing first. Keys of the first file must not leak into the second,
  // the nested value found there must survive a save, and the first file must stay as it was.
  SaveStore::Open(other);
  ASSERT_TRUE(SaveStore::Save("user_data", second));
  EXPECT_EQ(written(other),
            (Json{{"kept", {{"nested", {1, 2.5, nullptr}}}}, {"user_data", record::ToJson(second)}}));
  EXPECT_EQ(written(file), (Json{{"Language", "de"}}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveStoreTest, InvalidUtf8IsSavedReplaced) {
  // JSON text has to be UTF-8, so broken input is replaced instead of failing the save. The lone
  // 0xff becomes U+FFFD (ef bf bd), and the unfinished sequence e2 82 becomes one such character,
  // not two.
  ASSERT_TRUE(SaveStore::Save("user_data", Progress{5, "car\xff_1", {{"bad \xe2\x82", 1}}}));
  Reopen();
  const Progress loaded = SaveStore::Load("user_data", Progress{});
  EXPECT_EQ(loaded.carId, "car\xef\xbf\xbd_1");
  ASSERT_EQ(loaded.unlocks.size(), 1u);
  EXPECT_EQ(loaded.unlocks[0].id, "bad \xef\xbf\xbd");
}

TEST_F(SaveStoreTest, DamagedFileIsReadFromBackup) {
  ASSERT_TRUE(SaveStore::Save("user_data", Progress{10, "car_1", {}}));
  // Leaves the record with 10 coins in the backup and the one with 20 in the file. The file is
  // then overwritten with cut-off JSON, so loading 10 proves the backup was used.
  ASSERT_TRUE(SaveStore::Save("user_data", Progress{20, "car_1", {}}));
  std::ofstream(file, std::ios::trunc) << R"({"user_data": {"$type": "Us)";

  Reopen();
  EXPECT_EQ(SaveStore::Load("user_data", Progress{}).coins, 10);
  EXPECT_TRUE(log.ContainsFragment("SaveStore: " + file.string() + ": "));
}

// A reader that finds a key missing from the file but present in its `.bak` takes that for damage, so a
// removal must not leave the key behind in the copy.
TEST_F(SaveStoreTest, RemovedKeysDoNotStayInTheBackup) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    bool (*remove)();
  };
  const Case cases[] = {
      {"DeleteKey", [] { return SaveStore::DeleteKey("user_data"); }},
      {"DeleteAll", [] { return SaveStore::DeleteAll(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saved anew for each case, since the previous one removed the key. The second save makes sure
    // a backup with user_data could exist before the removal.
    ASSERT_TRUE(SaveStore::Save("user_data", Progress{10, "car_1", {}}));
    ASSERT_TRUE(SaveStore::Save("RateCount", 4));
    ASSERT_TRUE(c.remove());

    EXPECT_FALSE(SaveStore::KeyExists("user_data"));
    for (const fs::path& copy : {file, AtomicFile::BackupPath(file)}) {
      // A copy that does not exist passes: what counts is that no readable copy still has the key.
      if (std::optional<std::string> text = AtomicFile::Read(copy)) {
        EXPECT_FALSE(Json::parse(*text).contains("user_data")) << copy;
      }
    }
    Reopen();
    EXPECT_FALSE(SaveStore::KeyExists("user_data"));
  }
}

TEST_F(SaveStoreTest, UsesSaveJsonInTheDataFolderWhenNothingWasOpened) {
  // With no file open, Save() picks save.json in the data folder, which the fixture has redirected
  // to the temporary directory.
  SaveStore::Close();
  ASSERT_TRUE(SaveStore::Save("user_data", Progress{}));
  EXPECT_TRUE(fs::exists(dir.path() / "save.json"));
}

}  // namespace
}  // namespace engine
