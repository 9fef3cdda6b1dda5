// Every shipped level file reads, chains up, and has what its mode needs; and every ramp and jump level of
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

// Checks the shipped level files as data, after LevelLibrary has loaded them. RampLevels picks the
// ramp levels out of the library for both the chaining test and the comparison with the catalogue,
// while the jump and city tests find their levels by name. Two helpers carry the geometry:
// OffRoute measures how far a point lies from the route on the ground plane, and Inside tests a
// point against a box turned by its yaw. The expected counts are written into the tests, so adding
// or removing a shipped level means changing them too.
class LevelFilesTest : public testing_support::EngineFixture {
 protected:
  // A level counts as a ramp level by its finish line, not by its mode. A file that loses its
  // finish therefore drops out here and shows up as a wrong count or as a name missing from the
  // catalogue comparison.
  static std::vector<std::shared_ptr<const LevelFile>> RampLevels() {
    std::vector<std::shared_ptr<const LevelFile>> ramp;
    for (auto& level : LevelLibrary::Load())
      if (level->finish) ramp.push_back(level);
    return ramp;
  }
};

/// Horizontal distance from `p` to the route's line.
float OffRoute(const std::vector<RoutePoint>& route, Vector3 p) {
  // A route with fewer than two points has no segment to measure, so this huge value comes back
  // and fails any distance limit.
  float best = 1e9f;
  for (std::size_t i = 1; i < route.size(); ++i) {
    // Heights are set to 0 on both sides, so a gate floating above the road is still on the route.
    const Vector3 a{route[i - 1].position.x, 0, route[i - 1].position.z},
        b{route[i].position.x, 0, route[i].position.z};
    const Vector3 q{p.x, 0, p.z};
    const Vector3 ab = b - a;
    // The projection is clamped to the segment, so a point past an end is measured to that end:
    // from (0, 0) to (0, 10), a point at (3, 12) gives 120 / 100, clamped to 1, and a distance of
    // about 3.6. Two equal points in a row would divide by zero, hence the 0.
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
  // A file that was refused would leave the library smaller than the folder listing.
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
      // Each piece has to start where the one before it ends. The yaws are compared as plain
      // numbers, so 360 against 0 would fail although the heading is the same.
      const LevelPose end = EndOf(level->pieces[i - 1]);
      EXPECT_LT(Vector3::Distance(end.position, level->pieces[i].pose.position), 0.01f) << "piece " << i;
      EXPECT_NEAR(end.yaw, level->pieces[i].pose.yaw, 0.01f) << "piece " << i;
    }
    EXPECT_GE(level->savePoints.size(), 2u);
    EXPECT_LE(level->savePoints.size(), 5u);
    EXPECT_GE(level->carSlots.size(), 10u);
    EXPECT_GE(level->characterSlots.size(), 7u);
    EXPECT_FALSE(level->outOfLevel.empty());
    // Fatal, because OffRoute needs at least one segment for the checks below to mean anything.
    ASSERT_GE(level->route.size(), 2u);
    // The racing line runs through every save point and the finish.
    for (const LevelGate& gate : level->savePoints) EXPECT_LT(OffRoute(level->route, gate.pose.position), 1);
    EXPECT_LT(OffRoute(level->route, level->finish->pose.position), 1);
    EXPECT_GT(std::count_if(level->pickups.begin(), level->pickups.end(),
                            [](const LevelPickup& p) { return p.kind == PickupKind::Coin; }),
              10);
  }
}

/// Whether `p` lies inside `volume` (turned by its yaw).
bool Inside(const LevelVolume& volume, Vector3 p) {
  const float yaw = volume.yaw * 3.14159265f / 180;
  const Vector3 d = p - volume.center;
  // Turns the offset back into the volume's own axes. At yaw 90 an offset of (5, 0, 0) becomes x 0
  // and z 5, so it is held against the volume's length rather than its width.
  const float x = d.x * std::cos(yaw) - d.z * std::sin(yaw), z = d.x * std::sin(yaw) + d.z * std::cos(yaw);
  // Sizes are full extents, so half is allowed each way, and a point exactly on a face counts as
  // inside.
  return std::abs(x) <= volume.size.x / 2 && std::abs(d.y) <= volume.size.y / 2 &&
         std::abs(z) <= volume.size.z / 2;
}

TEST_F(LevelFilesTest, EveryJumpLevelHasItsVolumesAtTheRunUpAndTheLipAndGroundBelowEverywhere) {
  // The catalogue sets how many files are looked for: ten entries mean JUMP_LV0 to JUMP_LV9.
  const int count =
      static_cast<int>(Base::Brimwood::GameDataManager::Instance()->GetJumpModeData().levelDatas.size());
  ASSERT_EQ(count, 10);
  for (int n = 0; n < count; ++n) {
    const auto level = LevelLibrary::Find("JUMP_LV" + std::to_string(n));
    ASSERT_TRUE(level) << n;
    SCOPED_TRACE(level->name);
    EXPECT_EQ(level->mode, LevelMode::Jump);
    ASSERT_TRUE(level->jump);
    const TrackPiece& kicker = level->pieces.back();
    ASSERT_EQ(kicker.kind, PieceKind::Kicker);
    const LevelPose lip = EndOf(kicker);
    // The end volume straddles the lip; the start volume spans the run-up behind it.
    EXPECT_TRUE(Inside(level->jump->end, lip.position + Vector3{0, 1, 1}));
    // Only z is compared, since the run heads along +z; the ground spots below rely on the same
    // heading.
    EXPECT_LT(level->jump->start.center.z, kicker.pose.position.z);
    EXPECT_GE(level->jump->start.size.x, level->pieces[1].width);
    // Ground everywhere a car can come down: beside the run-up, under the lip and far out ahead.
    for (const Vector3 spot :
         {Vector3{40, 0.5f, 300}, Vector3{0, 0.5f, lip.position.z + 5},
          Vector3{0, 0.5f, lip.position.z + 600}, Vector3{-200, 0.5f, lip.position.z + 300}}) {
      EXPECT_TRUE(std::any_of(level->grounds.begin(), level->grounds.end(),
                              [&](const LevelGroundVolume& g) { return Inside(g.volume, spot); }))
          << spot.x << ", " << spot.z;
    }
    // Nowhere on the deck: the car drives to the lip without touching one.
    for (const LevelPose& slot : level->carSlots)
      for (const LevelGroundVolume& ground : level->grounds)
        EXPECT_FALSE(Inside(ground.volume, slot.position));
    EXPECT_GE(level->carSlots.size(), 10u);
    EXPECT_GE(level->characterSlots.size(), 7u);
  }
}

TEST_F(LevelFilesTest, TheCityHasBlocksPlazasKickersSpecialCoinsCarSlotsAndEdges) {
  const auto city = LevelLibrary::Find("SpecialCityLevel");
  ASSERT_TRUE(city);
  EXPECT_EQ(city->mode, LevelMode::City);
  EXPECT_GT(city->blocks.size(), 10u);
  // A drift above 0 is what marks a route point as part of a drift.
  EXPECT_GE(
      std::count_if(city->route.begin(), city->route.end(), [](const RoutePoint& p) { return p.drift > 0; }),
      2);
  EXPECT_GE(std::count_if(city->pieces.begin(), city->pieces.end(),
                          [](const TrackPiece& p) { return p.kind == PieceKind::Kicker; }),
            2);
  EXPECT_GE(std::count_if(city->pickups.begin(), city->pickups.end(),
                          [](const LevelPickup& p) { return p.kind == PickupKind::Special; }),
            2);
  EXPECT_GE(city->carSlots.size(), 2u);
  EXPECT_GE(city->characterSlots.size(), 1u);
  EXPECT_EQ(city->outOfLevel.size(), 4u);
  // Every car slot and every point of the lap stands clear of the blocks.
  std::vector<Vector3> clear;
  for (const LevelPose& slot : city->carSlots) clear.push_back(slot.position);
  // Raised by 1 so that a route point at ground level is tested within the height of a block
  // standing there, not on its bottom face.
  for (const RoutePoint& point : city->route) clear.push_back(point.position + Vector3{0, 1, 0});
  for (const Vector3 p : clear)
    for (const LevelBlock& block : city->blocks) EXPECT_FALSE(Inside(block.volume, p)) << p.x << ", " << p.z;
}

TEST_F(LevelFilesTest, EveryRampLevelOfTheCatalogueHasItsFile) {
  using Base::Brimwood::GameDataManager;
  std::set<std::string> files;
  for (const auto& level : RampLevels()) files.insert(level->name);
  std::set<std::string> catalogue;
  // The expected names are the union of the season levels and the separate ramp list; a name in
  // both counts once.
  for (const auto& season : GameDataManager::Instance()->rampDatas.rampDatas)
    for (const auto& level : season.levelDatas) catalogue.insert(level.name);
  for (const auto& level : GameDataManager::Instance()->levelRampDatas.itemDatas)
    catalogue.insert(level.name);
  // Equality works both ways: a file without a catalogue entry fails just like an entry without a
  // file.
  EXPECT_EQ(files, catalogue);
}

}  // namespace
}  // namespace scenes
