// Every shipped level file reads, chains up, and has what a ramp level needs; and every ramp level of
// the catalogue has its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "data/catalogue/GameDataManager.h"
#include "scenes/levels/LevelLibrary.h"
#include "scenes/levels/TrackSections.h"
#include "tests/support/EngineFixture.h"

namespace scenes {
namespace {

using engine::Vector3;

class LevelFilesTest : public testing_support::EngineFixture {
 protected:
  static std::vector<std::shared_ptr<const LevelFile>> RampLevels() {
    std::vector<std::shared_ptr<const LevelFile>> ramp;
    for (auto& level : LevelLibrary::Load())
      if (level->finish) ramp.push_back(level);
    return ramp;
  }
};

/// Horizontal distance from `p` to the route's line.
float OffRoute(const std::vector<RoutePoint>& route, Vector3 p) {
  float best = 1e9f;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const Vector3 a{route[i - 1].position.x, 0, route[i - 1].position.z},
        b{route[i].position.x, 0, route[i].position.z};
    const Vector3 q{p.x, 0, p.z};
    const Vector3 ab = b - a;
    const float t =
        ab.sqrMagnitude() > 0 ? std::clamp(Vector3::Dot(q - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0;
    best = std::min(best, Vector3::Distance(q, a + ab * t));
  }
  return best;
}

TEST_F(LevelFilesTest, EveryFileReads) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LevelLibrary::Folder()))
    files += entry.path().extension() == ".json";
  EXPECT_EQ(static_cast<int>(LevelLibrary::Load().size()), files);
  EXPECT_TRUE(LevelLibrary::Find("Sandbox"));
  EXPECT_EQ(log().Lines().size(), 0u);
}

TEST_F(LevelFilesTest, EveryRampLevelChainsAndHasWhatItsSessionNeeds) {
  const auto levels = RampLevels();
  ASSERT_EQ(levels.size(), 35u);
  for (const auto& level : levels) {
    SCOPED_TRACE(level->name);
    for (std::size_t i = 1; i < level->pieces.size(); ++i) {
      const LevelPose end = EndOf(level->pieces[i - 1]);
      EXPECT_LT(Vector3::Distance(end.position, level->pieces[i].pose.position), 0.01f) << "piece " << i;
      EXPECT_NEAR(end.yaw, level->pieces[i].pose.yaw, 0.01f) << "piece " << i;
    }
    EXPECT_GE(level->savePoints.size(), 2u);
    EXPECT_LE(level->savePoints.size(), 5u);
    EXPECT_GE(level->carSlots.size(), 10u);
    EXPECT_GE(level->characterSlots.size(), 7u);
    EXPECT_FALSE(level->outOfLevel.empty());
    ASSERT_GE(level->route.size(), 2u);
    // The racing line runs through every save point and the finish.
    for (const LevelGate& gate : level->savePoints) EXPECT_LT(OffRoute(level->route, gate.pose.position), 1);
    EXPECT_LT(OffRoute(level->route, level->finish->pose.position), 1);
    EXPECT_GT(std::count_if(level->pickups.begin(), level->pickups.end(),
                            [](const LevelPickup& p) { return p.kind == PickupKind::Coin; }),
              10);
  }
}

TEST_F(LevelFilesTest, EveryRampLevelOfTheCatalogueHasItsFile) {
  using Base::Brimwood::GameDataManager;
  std::set<std::string> files;
  for (const auto& level : RampLevels()) files.insert(level->name);
  std::set<std::string> catalogue;
  for (const auto& season : GameDataManager::Instance()->rampDatas.rampDatas)
    for (const auto& level : season.levelDatas) catalogue.insert(level.name);
  for (const auto& level : GameDataManager::Instance()->levelRampDatas.itemDatas)
    catalogue.insert(level.name);
  EXPECT_EQ(files, catalogue);
}

}  // namespace
}  // namespace scenes
