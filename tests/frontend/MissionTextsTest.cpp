// The level detail's goal texts, one row per mission type and number form.
#include "frontend/MissionTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

using MissionTextsTest = testing_support::EngineFixture;
using Main = MainMissionGameData::EMainMissionType;
using Sub = SubMissionGameData::ESubMissionType;

// Each value gives one line, in order. In the time row 60 and 90 become minutes and seconds, while
// the third line names no time, so its 120 is not shown. Points are padded to three digits, and
// longer numbers stay whole.
TEST_F(MissionTextsTest, MainMissionsReadOnePerStar) {
  EXPECT_EQ(MainMissionTexts({Main::Time, {60, 90, 120}}),
            (std::vector<std::string>{"Finish level in 01:00", "Finish level in 01:30", "Complete level"}));
  EXPECT_EQ(MainMissionTexts({Main::Point, {50, 1200}}),
            (std::vector<std::string>{"Finish level with 050 points", "Finish level with 1200 points"}));
  EXPECT_TRUE(MainMissionTexts({Main::None, {10}}).empty());
}

TEST_F(MissionTextsTest, SubMissionsReadByType) {
  struct Case {
    Sub type;
    float value;
    std::optional<std::string> text;
  };
  // Distances and air time keep two decimals, counts are padded to two digits, and 95 s reads as
  // 01:35. A type without a text gives nullopt, not an empty string.
  const Case cases[] = {
      {Sub::NitroMeter, 12.5f, "Nitro meter: 12.50m"},
      {Sub::NitroPickup, 3, "Nitro Pickp: 03 times"},
      {Sub::AirTime, 2.25f, "Air time: 2.25s"},
      {Sub::RaceTime, 95, "Complete level in 01:35"},
      {Sub::ObstacleCrash, 7, "Obstacle Crash: 07 times"},
      {Sub::PerfectLevel, 1, "Complete level without respawn"},
      {Sub::Drift, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    // Names the mission type in a failure, since the loop carries on after a failed EXPECT.
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(SubMissionText({c.type, c.value}), c.text);
  }
}

}  // namespace
}  // namespace Base::Brimwood
