// The autopilot finishes every shipped ramp level within its 1-star time (the clock started at the start
// line) and without falling out of the level, through the same path `stuntline --level` takes. One test per
// level, so ctest runs them side by side; each prints its time and stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "scenes/levels/LevelLibrary.h"
#include "scenes/modes/LevelLauncher.h"
#include "tests/scenes/LevelRunFixture.h"

namespace scenes {
namespace {

std::vector<std::string> ShippedRampLevels() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(LevelLibrary::Folder(), error)) {
    const std::string name = entry.path().stem().string();
    const std::optional<LevelAddress> address = AddressOf(name);
    if (entry.path().extension() == ".json" && address &&
        address->mode == Base::Brimwood::ModeData::ModeType::DodiDere)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class AllLevelsTest : public LevelRunFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  /// The slowest time the level still gives one star for.
  static float OneStarTime(const LevelAddress& address) {
    const Base::Brimwood::LevelData& data =
        address.season ? RampLevel(*address.season, address.level)
                       : Catalogue().levelRampDatas.itemDatas.at(static_cast<std::size_t>(address.level));
    return data.mainMission.missionValue.empty() ? 0 : data.mainMission.missionValue.back();
  }
};

TEST_P(AllLevelsTest, TheAutopilotFinishesWithinTheOneStarTimeWithoutFalling) {
  const std::string& level = GetParam();
  const std::optional<LevelAddress> address = AddressOf(level);
  ASSERT_TRUE(address);
  ASSERT_TRUE(Open(level));
  ASSERT_EQ(Finish(), GameState::Complete);
  const float time = Session()->CurrentPlayTime();
  const int stars = Session()->StarMainMission() + Session()->StarSubMission();
  std::printf("%s: %.2f s, %d stars (1 star within %.2f s)\n", level.c_str(), time, stars,
              OneStarTime(*address));
  EXPECT_EQ(run->falls(), 0);
  EXPECT_GT(time, 1) << "the race clock never started: the car missed the start line's save point";
  EXPECT_LE(time, OneStarTime(*address));
  EXPECT_GE(Session()->StarMainMission(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, AllLevelsTest, ::testing::ValuesIn(ShippedRampLevels()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace scenes
