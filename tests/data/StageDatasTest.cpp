// Stages and their levels: navigation by mode, the save list and its unlock rule, numbering and names,
// missions and rewards, and levelled achievements.
#include <gtest/gtest.h>

#include "data/stage/AchievementData.h"
#include "data/stage/StageDatas.h"
#include "engine/log/LogCapture.h"

namespace Base {
namespace {

// Name and id are set alike, so tests can refer to a level by one short text.
StageLevel Level(const char* id, GameMode mode) {
  StageLevel level;
  level.name = level.id = id;
  level.mode = mode;
  return level;
}

// Stage one: l0, l1 (time), l2 (jump); stage two: l3, l4 (time).
StageDatas TwoStages() {
  StageDatas stages;
  stages.list.resize(2);
  stages.list[0].levels = {Level("l0", GameMode::Time), Level("l1", GameMode::Time),
                           Level("l2", GameMode::Jump)};
  stages.list[1].levels = {Level("l3", GameMode::Time), Level("l4", GameMode::Time)};
  // Indexes run on across the stages, from 0 for l0 to 4 for l4, and navigation depends on them.
  // Numbering comes before the ids, which are made from names: the stages get no name by hand
  // here, yet answer to ids such as stage_2 afterwards.
  stages.UpdateIndex();
  stages.UpdateIdByName();
  return stages;
}

TEST(StageDatasTest, NextAndPreviousLevelsFollowIndexesAndModes) {
  engine::LogCapture log;
  StageDatas stages = TwoStages();
  // References into the level lists; they hold as long as no list is resized.
  StageLevel& l2 = stages.list[0].levels[2];
  StageLevel& l3 = stages.list[1].levels[0];
  StageLevel& l4 = stages.list[1].levels[1];
  // From l4, the last level, the search returns to l0. From l2 the next time level is l3, so it
  // crosses into the next stage. After l3 there is no jump level, and the answer is l0, the first
  // level, although that is a time level and l2 would fit the mode.
  const struct {
    const StageLevel& from;
    GameMode mode;
    const char* next;
  } nexts[] = {{l4, GameMode::All, "l0"},
               {stages.list[0].levels[1], GameMode::All, "l2"},
               {l2, GameMode::Time, "l3"},
               {l3, GameMode::Jump, "l0"}};
  for (const auto& c : nexts) EXPECT_EQ(stages.GetNextLevel(c.from, c.mode)->id, c.next) << c.from.id;
  EXPECT_TRUE(log.Contains("Get Next Level: l4 --> l0"));

  // Going back stays inside the level's own stage, unlike going forward, so the first level of a
  // stage has no predecessor and callers must expect null.
  EXPECT_EQ(stages.GetPrevLevel(l4, GameMode::Time), &l3);
  EXPECT_EQ(stages.GetPrevLevel(l3, GameMode::All), nullptr) << "the first level of its stage";
  EXPECT_EQ(stages.GetPrevLevel(l2, GameMode::Time), nullptr) << "l2 is not a time level";
  EXPECT_EQ(stages.GetPrevLevel(l2, GameMode::All)->id, "l1");
  EXPECT_TRUE(log.Contains("Get Prev Level: l3 --> NULL"));

  EXPECT_EQ(stages.GetLevelById("l4", GameMode::Time), &l4);
  EXPECT_EQ(stages.GetLevelById("l4", GameMode::Jump)->id, "l0") << "not of that mode: the first level";
  EXPECT_TRUE(log.Contains("Get Level By Id: stage_1 --> l4"));
  // With no levels at all there is nothing to fall back to, so the answer is null even though the
  // starting level is a real one.
  EXPECT_EQ(StageDatas{}.GetNextLevel(l4, GameMode::All), nullptr);
}

TEST(StageDatasTest, SavedProgressComesBackAndLocksLevelsAfterAStarlessOne) {
  StageDatas stages = TwoStages();
  for (Stage& stage : stages.list) {
    // The save claims that all levels are unlocked, so a level found locked after loading was
    // locked by the rule and not by the data.
    for (StageLevel& level : stage.levels) level.isUnlocked = true;
  }
  stages.list[0].levels[0]._currentRank = 2;
  stages.list[0].levels[0]._timeTrial = 42;
  stages.list[0].levels[0].totalWin = 3;
  stages.list[0].levels[1]._currentRank = 0;
  stages.list[1].isOwner = true;
  const std::vector<StageData> saved = stages.saveDataList();
  // Both stages are in the list although just the second is owned; stage progress is saved
  // regardless of ownership.
  ASSERT_EQ(saved.size(), 2u);
  ASSERT_EQ(saved[0].saveLevels.size(), 3u);

  // A second, untouched set, so whatever progress shows up below came through the saved list.
  StageDatas fresh = TwoStages();
  fresh.UpdateFromSaveData(saved);
  const auto& a = fresh.list[0].levels;
  const auto& b = fresh.list[1].levels;
  EXPECT_EQ(a[0]._currentRank, 2);
  EXPECT_EQ(a[0]._timeTrial, 42);
  EXPECT_EQ(a[0].totalWin, 3);
  EXPECT_TRUE(fresh.list[1].isOwner);
  EXPECT_TRUE(a[0].isUnlocked) << "index 0";
  EXPECT_TRUE(a[1].isUnlocked) << "its previous level has stars";
  // The predecessor is sought among levels of the same mode. l1 directly before it has no stars,
  // but it is a time level and does not count for l2.
  EXPECT_TRUE(a[2].isUnlocked) << "no previous jump level";
  EXPECT_TRUE(b[0].isUnlocked) << "no previous level in its stage";
  // Unlocking is worked out again on load and overrides the stored flag.
  EXPECT_FALSE(b[1].isUnlocked) << "l3 has no stars, though the save said unlocked";
}

TEST(StageDatasTest, ChoosingALevelMakesItsStageCurrentAndOwned) {
  engine::LogCapture log;
  StageDatas stages = TwoStages();
  // Before any choice the first level of the first stage is the answer.
  EXPECT_EQ(stages.currentLevel(), &stages.list[0].levels[0]);
  stages.currentLevel(&stages.list[1].levels[1]);
  EXPECT_EQ(stages.current(), &stages.list[1]);
  EXPECT_EQ(stages.currentLevel(), &stages.list[1].levels[1]);
  // Ownership is set on both the stage and the level, so choosing a level changes what the
  // collection reports as owned.
  EXPECT_TRUE(stages.list[1].isOwner && stages.list[1].levels[1].isOwner);
  EXPECT_TRUE(log.Contains("StageLevelData Changed: stage_2 - l4"));
  EXPECT_EQ(stages.totalLevel(), 5);
}

TEST(StageDatasTest, NumbersNamesAndResets) {
  StageDatas stages = TwoStages();
  // The missions are added after the set was numbered, so their indexes and ids below must come
  // from the calls that follow.
  stages.list[0].levels[0].missions.resize(2);
  stages.list[0].levels[0].missions[1].name = "Jump Far";
  stages.list[1].levels[1].count = 9;
  stages.list[1].levels[1].isOwner = true;
  stages.thumbSprites = {"a", "b"};
  stages.ResetData();
  stages.UpdateThumb();
  EXPECT_EQ(stages.list[1].name, "STAGE 2");
  EXPECT_EQ(stages.list[1].id, "stage_2");
  EXPECT_EQ(stages.list[1].levels[1].index, 4);
  // The number in the text is the place within the stage, counted from 1, while index runs on over
  // all stages from 0: l4 is second in its stage but has index 4.
  EXPECT_EQ(stages.list[1].levels[1].description, "TIME 002");
  // Jump levels are labelled FLY, and l2 is the third of its stage.
  EXPECT_EQ(stages.list[0].levels[2].description, "FLY 003");
  EXPECT_EQ(stages.list[0].levels[0].missions[1].index, 1);
  EXPECT_EQ(stages.list[0].levels[0].missions[1].id, "jump_far");
  // Two pictures serve five levels, and index 4 wraps round to the first: 4 modulo 2 is 0.
  EXPECT_EQ(stages.list[1].levels[1].thumbnail, "a");
  EXPECT_EQ(stages.list[1].levels[1].count, 0);
  EXPECT_FALSE(stages.list[1].levels[1].isOwner);
  stages.UnlockAll();
  // Unlocking also grants the full rank of 3 stars, not just access.
  EXPECT_EQ(stages.list[1].levels[1]._currentRank, 3);
  EXPECT_TRUE(stages.list[1].isOwner);
}

TEST(StageDatasTest, MissionsByTargetAndTheirRewards) {
  StageLevel level;
  // A level without missions answers null for a mission but 0 for a reward, so just the first
  // needs a check by the caller.
  EXPECT_EQ(level.GetMission(1), nullptr);
  EXPECT_EQ(level.GetRewardValue(static_cast<int>(CurrencyType::Soft)), 0);
  level.missions.resize(2);
  level.missions[0].target = 5;
  level.missions[1].target = 10;
  // Resized missions come with default rewards, which is why entry 0 exists without being added.
  level.missions[1].rewards[0].value = 3000;
  // The choice is the mission whose target is at least the value asked for: 7 is above the first
  // target of 5, so the one with 10 answers.
  EXPECT_EQ(level.GetMission(7), &level.missions[1]);
  EXPECT_EQ(level.GetRewardValue(static_cast<int>(CurrencyType::Soft)), 3000);
  EXPECT_EQ(level.GetRewardValue(static_cast<int>(CurrencyType::Level)), 100)
      << "a new mission's second reward";
  EXPECT_EQ(level.GetRewardValue(static_cast<int>(CurrencyType::Hard)), 0);
  EXPECT_EQ(level.GetMission(11), &level.missions[0]) << "above every target: the first mission";

  RewardData reward;
  reward.name = "Big Coin Bag";
  // Worked out from the name, lowered and with underscores for blanks, so renaming a reward
  // changes its id.
  EXPECT_EQ(reward.id(), "big_coin_bag");
}

TEST(StageDatasTest, AchievementClaimsPayMoreEachLevel) {
  AchievementData achievement;
  int changes = 0;
  engine::ScopedConnection sub =
      AchievementData::OnAchievementChanged.Add([&](AchievementData&) { ++changes; });
  achievement.process(999);
  // One point short of the 1000 needed: the claim is refused with an empty result and reports no
  // change.
  EXPECT_FALSE(achievement.Claim().has_value());
  achievement.process(999);
  EXPECT_EQ(changes, 1) << "an unchanged value is not reported";
  achievement.process(1250);
  std::optional<Reward> first = achievement.Claim();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->value, 2000);
  EXPECT_EQ(first->type, static_cast<int>(CurrencyType::Soft));
  // The claim takes 1000 from the 1250.
  EXPECT_EQ(achievement.process(), 250) << "the rest carries over";
  // One report for 999, one for 1250 and one for the successful claim.
  EXPECT_EQ(changes, 3);
  achievement.process(1000);
  // The payment is 2000 times the level being claimed: 2000 for the first and 4000 for the second,
  // which brings the level from 1 to 3.
  EXPECT_EQ(achievement.Claim()->value, 4000);
  EXPECT_EQ(achievement.level(), 3);
}

}  // namespace
}  // namespace Base
