/*
 * Loads JSON settings from a temporary assets folder into typed values. Callers name a file
 * relative to the assets root and without its extension. A file that can't be read, parsed or
 * fitted to the type gives an empty optional and a log line, and so does a path that leaves the
 * root.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/LogCapture.h"
#include "engine/storage/Record.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// The macro reads the fields by name and throws when one is absent, so the default values here
// don't make a field optional.
struct Tuning {
  int laps = 0;
  std::string name;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Tuning, laps, name)
};

struct Lap {
  int number = 0;
};
STUNTLINE_RECORD(Lap, "Lap", number)

class ResourcesTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  LogCapture log;
  ResourcesTest() { Resources::SetAssetsRoot(dir.path()); }
  // The root is static and would otherwise still name the deleted temporary folder in later tests.
  ~ResourcesTest() override { Resources::SetAssetsRoot({}); }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir.path() / name).parent_path());
    std::ofstream(dir.path() / name) << text;
  }
};

TEST_F(ResourcesTest, LoadsSettingsByFieldName) {
  // `extra` matches no field of Tuning and is ignored.
  Write("settings/tuning.json", R"({"laps": 3, "name": "short", "extra": true})");
  std::optional<Tuning> t = Resources::LoadSettings<Tuning>("settings/tuning");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->laps, 3);
  EXPECT_EQ(t->name, "short");
}

TEST_F(ResourcesTest, BadFilesAnswerNoneWithALogLine) {
  Write("settings/broken.json", R"({"laps": )");
  Write("settings/wrong.json", R"({"laps": "three", "name": "x"})");
  struct Case {
    const char* path;
    const char* logged;
  } cases[] = {{"settings/missing", "cannot read 'settings/missing.json'"},
               {"settings/broken", "malformed JSON in 'settings/broken.json'"},
               {"settings/wrong", "settings 'settings/wrong' do not fit"},
               {"../outside", "is outside the assets folder"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(Resources::LoadSettings<Tuning>(c.path));
    EXPECT_TRUE(log.ContainsFragment(c.logged));
  }
}

TEST_F(ResourcesTest, ARecordWithTheWrongTagAnswersNone) {
  // The number would fit a Lap; the tag alone makes the load fail.
  Write("settings/lap.json", R"({"$type": "Wheel", "number": 2})");
  EXPECT_FALSE(Resources::LoadSettings<Lap>("settings/lap"));
  EXPECT_TRUE(log.ContainsFragment("settings 'settings/lap' do not fit"));
  Write("settings/good.json", R"({"$type": "Lap", "number": 2})");
  ASSERT_TRUE(Resources::LoadSettings<Lap>("settings/good"));
  EXPECT_EQ(Resources::LoadSettings<Lap>("settings/good")->number, 2);
}

}  // namespace
}  // namespace engine
