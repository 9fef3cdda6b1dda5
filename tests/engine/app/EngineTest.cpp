#include "engine/app/Engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using EngineTest = testing_support::EngineFixture;

std::string ReadPrefsFile(const std::filesystem::path& dir) {
  std::ifstream in(dir / "prefs.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(EngineTest, PreferencesAreSavedWhenTheApplicationPausesAndQuits) {
  Prefs::SetInt("RateCount", 3);
  EXPECT_EQ(ReadPrefsFile(dataDir().path()), "");
  engine().SetPaused(true);
  EXPECT_NE(ReadPrefsFile(dataDir().path()).find("\"RateCount\""), std::string::npos);
  engine().SetPaused(false);
  Prefs::SetInt("isRate", 1);
  engine().Quit();
  EXPECT_NE(ReadPrefsFile(dataDir().path()).find("\"isRate\""), std::string::npos);
}

}  // namespace
}  // namespace engine
