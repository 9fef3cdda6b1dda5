/*
 * Checks the typed key-value store behind Prefs: what survives a save and reopening, what a key of
 * the wrong type or range answers, and how a damaged file is handled. Prefs is static, so the
 * fixture opens it on a file in a temporary folder and closes it after each test. Setters change
 * only memory until Save; most tests therefore save, reopen and then look.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// {"a": {"a": ... 1 ...}}, `depth` objects deep.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a": )";
  return text + "1" + std::string(static_cast<std::size_t>(depth), '}');
}

class PrefsTest : public testing::Test {
 protected:
  PrefsTest() {
    // The override comes before the store is opened, so a test that falls back to the default file
    // also stays in the temporary folder.
    DataFolder::SetOverride(dir.path());
    Prefs::Open(file);
  }
  ~PrefsTest() override {
    Prefs::Close();
    DataFolder::ClearOverride();
  }

  static void Reopen(const fs::path& path) {
    // Close doesn't save, so after the reopening only what the file holds can be seen.
    Prefs::Close();
    Prefs::Open(path);
  }
  static void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  // `dir` must stay above `file`, whose initialiser uses it: members are initialised in the order
  // of declaration.
  testing_support::TempDir dir;
  fs::path file = dir.path() / "settings.json";
  LogCapture log;
};

TEST_F(PrefsTest, SavedValuesReadBackAfterReopening) {
  Prefs::SetInt("RateCount", 3);
  // 0.1f has no exact binary value, so the number in the file needs enough digits to give back the
  // same float.
  Prefs::SetFloat("MusicManager", 0.1f);
  Prefs::SetString("Language", "de");
  Prefs::SetString("Name", "bad \xff byte");
  ASSERT_TRUE(Prefs::Save());

  Reopen(file);
  EXPECT_EQ(Prefs::GetInt("RateCount"), 3);
  EXPECT_EQ(Prefs::GetFloat("MusicManager"), 0.1f);
  EXPECT_EQ(Prefs::GetString("Language"), "de");
  EXPECT_EQ(Prefs::GetString("Name"), "bad \xEF\xBF\xBD byte")
      << "invalid UTF-8 is replaced, not a failed save";
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsTest, UnsavedChangesAreLostOnClose) {
  Prefs::SetInt("Kept", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("Kept", 2);
  Prefs::SetInt("Dropped", 1);

  Reopen(file);
  EXPECT_EQ(Prefs::GetInt("Kept"), 1);
  EXPECT_FALSE(Prefs::HasKey("Dropped"));
}

TEST_F(PrefsTest, KeyOfAnotherTypeAnswersTheDefault) {
  Prefs::SetInt("int", 7);
  Prefs::SetFloat("float", 2.0f);
  Prefs::SetString("string", "7");
  ASSERT_TRUE(Prefs::Save());
  Reopen(file);  // kinds must survive the file too: 2.0f is written "2.0", not "2"

  // Every key is asked for as all three types. Nothing is converted: the int 7 isn't a float, and
  // the string `7` isn't an int.
  for (const char* key : {"int", "float", "string", "missing"}) {
    SCOPED_TRACE(key);
    const std::string k = key;
    EXPECT_EQ(Prefs::GetInt(key, -1), k == "int" ? 7 : -1);
    EXPECT_EQ(Prefs::GetFloat(key, -1.0f), k == "float" ? 2.0f : -1.0f);
    EXPECT_EQ(Prefs::GetString(key, "none"), k == "string" ? "7" : "none");
  }
}

TEST_F(PrefsTest, OutOfRangeValuesInTheFileAnswerTheDefault) {
  // 3000000000 is above the int limit of 2147483647, and 1e300 above the float limit of about
  // 3.4e38. 1e-300 is too small for a float but not refused: it rounds to 0.
  WriteFile(file, R"({"big": 3000000000, "negative": -3000000000, "huge": 1e300, "tiny": 1e-300})");
  Reopen(file);
  EXPECT_EQ(Prefs::GetInt("big", -1), -1);
  EXPECT_EQ(Prefs::GetInt("negative", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("huge", -1.0f), -1.0f);
  EXPECT_EQ(Prefs::GetFloat("tiny", -1.0f), 0.0f);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllAreSaved) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::SetInt("c", 3);
  Prefs::DeleteKey("a");
  ASSERT_TRUE(Prefs::Save());
  Reopen(file);
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_TRUE(Prefs::HasKey("b"));

  // Clears values that came from the file, not just those set since it was opened.
  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Save());
  Reopen(file);
  EXPECT_FALSE(Prefs::HasKey("b"));
  EXPECT_FALSE(Prefs::HasKey("c"));
}

TEST_F(PrefsTest, DamagedFileFallsBackToBackupElseEmpty) {
  // The last text is well-formed JSON and is refused for its depth alone.
  const std::pair<const char*, std::string> damages[] = {
      {"garbage", "\x01\x02 not json"},
      {"truncated", R"({"RateCount": 2, "Lang)"},
      {"not an object", "[1, 2]"},
      {"too deep", Nested(1000)},
  };
  for (const auto& [name, text] : damages) {
    SCOPED_TRACE(name);
    // Without the old backup the damaged file of the last round opens as empty. The two saves
    // below then leave 2 in the main file and 1 in the `.bak`.
    fs::remove(AtomicFile::BackupPath(file));
    Reopen(file);
    Prefs::SetInt("RateCount", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("RateCount", 2);
    ASSERT_TRUE(Prefs::Save());

    // Overwrites the main file alone, so the answer must be 1 from the backup and not 2.
    WriteFile(file, text);
    log.Clear();
    Reopen(file);
    EXPECT_EQ(Prefs::GetInt("RateCount"), 1) << "the .bak holds the previous save";
    EXPECT_TRUE(log.ContainsFragment("Prefs: " + file.string() + ": "));

    // Now both copies are bad, and the store opens empty instead of failing.
    WriteFile(AtomicFile::BackupPath(file), text);
    Reopen(file);
    EXPECT_FALSE(Prefs::HasKey("RateCount"));
  }
}

TEST_F(PrefsTest, UsesPrefsJsonInTheDataFolderWhenNothingWasOpened) {
  // With nothing open, the next use opens the default file in the data folder by itself; the file
  // closed here must not be written.
  Prefs::Close();
  Prefs::SetString("Language", "fr");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_TRUE(fs::exists(dir.path() / "prefs.json"));
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace engine
