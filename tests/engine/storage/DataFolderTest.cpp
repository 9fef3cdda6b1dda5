/*
 * Checks which folder DataFolder picks and that asking for it creates it. An override set in code
 * comes first, then three environment variables in a fixed order. Both the override and the
 * environment belong to the whole process, so the fixture records the variables before each test
 * and puts them back after it.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <optional>

#include "engine/log/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets the variables DataFolder reads for one test and puts the previous values back afterwards.
class DataFolderTest : public testing::Test {
 protected:
  // A variable that a test sets must be listed here, or its value stays behind for later tests.
  static constexpr const char* kVariables[] = {"STUNTLINE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

  DataFolderTest() {
    for (const char* name : kVariables) {
      // The text is copied because a later setenv may invalidate the pointer. Null becomes an
      // empty optional, so a variable that was unset is unset again and not set to an empty text.
      const char* value = getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  ~DataFolderTest() override {
    DataFolder::ClearOverride();
    for (const auto& [name, value] : saved_) Set(name.c_str(), value);
  }

  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  testing_support::TempDir dir;
  LogCapture log;

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(DataFolderTest, ResolvesOverrideThenEnvironmentThenXdgThenHome) {
  const std::string root = dir.path().string();
  struct Case {
    const char* name;
    std::optional<std::string> override, dataDir, xdg, home;
    fs::path expected;
  };
  // The override and the first variable name the folder itself. The XDG value gets `stuntline`
  // added, and the home folder `.local/share/stuntline`. A relative XDG value is passed over in
  // favour of the home folder, not resolved against the working directory.
  const Case cases[] = {
      {"override wins", root + "/cli", root + "/env", root + "/xdg", root + "/home", dir.path() / "cli"},
      {"data dir variable", {}, root + "/env", root + "/xdg", root + "/home", dir.path() / "env"},
      {"xdg data home", {}, {}, root + "/xdg", root + "/home", dir.path() / "xdg/stuntline"},
      {"empty variables count as unset",
       {},
       "",
       "",
       root + "/home",
       dir.path() / "home/.local/share/stuntline"},
      {"relative xdg is ignored",
       {},
       {},
       "relative",
       root + "/home",
       dir.path() / "home/.local/share/stuntline"},
      {"home", {}, {}, {}, root + "/home", dir.path() / "home/.local/share/stuntline"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.override) {
      DataFolder::SetOverride(*c.override);
    } else {
      DataFolder::ClearOverride();
    }
    Set("STUNTLINE_DATA_DIR", c.dataDir);
    Set("XDG_DATA_HOME", c.xdg);
    Set("HOME", c.home);

    EXPECT_EQ(DataFolder::Path(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected)) << "created on demand";
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataFolderTest, UncreatableFolderIsLoggedAndStillAnswered) {
  // A plain file can't hold a folder, so creation fails even for a user whom permissions wouldn't
  // stop.
  std::ofstream(dir.path() / "file") << "x";
  const fs::path inside = dir.path() / "file" / "data";
  DataFolder::SetOverride(inside);

  EXPECT_EQ(DataFolder::Path(), inside);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Lines()[0].text.starts_with("DataFolder: cannot create " + inside.string()));
}

}  // namespace
}  // namespace engine
