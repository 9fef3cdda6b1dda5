// The autopilot plays every shipped car jump level through the path `stuntline --level JUMP_LV<n>`
// takes: full throttle down the run-up, the nitro saved for the lip; every jump lands and completes, and
// the best car with its nitro reaches Excellent on the last level. One test per level, so ctest runs them
// side by side; each prints its distance, air time and grade.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/Constant.h"
#include "gameplay/jump/JumpGameManager.h"
#include "tests/scenes/LevelRunFixture.h"

namespace scenes {
namespace {

using Base::Brimwood::Constant;
using Base::Brimwood::FinishType;
using Base::Brimwood::JumpGameManager;

class JumpRunFixture : public LevelRunFixture {
 protected:
  /// Plays `level` in the player's current car `car` (owned) to its result; prints the jump.
  void Play(int level, int car) {
    const Base::Brimwood::CarItemData& item =
        Catalogue().GetCarData().itemDatas.at(static_cast<std::size_t>(car));
    Progress().SetUserItemUnlock(item);
    Progress().SetCurrentCar(car);
    const std::string name = Constant::JumpLevelScene(level);
    ASSERT_TRUE(Open(name));
    // A landing far out rolls on for a while before it stops and completes.
    ASSERT_EQ(Finish(180), GameState::Complete);
    const JumpGameManager* session = JumpGameManager::Current();
    ASSERT_NE(session, nullptr);
    std::printf("%s (car %d): %.1f m, %.2f s in the air, grade %d, %d coins\n", name.c_str(), car,
                session->Distance(), session->CurrentPlayTime(), static_cast<int>(session->GetFinishType()),
                session->CalculateReward());
  }
};

class AllJumpLevelsTest : public JumpRunFixture, public ::testing::WithParamInterface<int> {};
class BestCarJumpTest : public JumpRunFixture {};

TEST_P(AllJumpLevelsTest, TheStartingCarLandsPastTheLipAndTheRunCompletes) {
  Play(GetParam(), 0);
  const JumpGameManager* session = JumpGameManager::Current();
  EXPECT_GE(session->GetFinishType(), FinishType::NotBad);
  EXPECT_GT(session->Distance(), 20);
  EXPECT_GT(session->CurrentPlayTime(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, AllJumpLevelsTest, ::testing::Range(0, 10),
                         [](const auto& info) { return "JUMP_LV" + std::to_string(info.param); });

TEST_F(BestCarJumpTest, TheBestCarWithItsNitroReachesExcellentOnTheLastLevel) {
  Play(9, 9);
  EXPECT_EQ(JumpGameManager::Current()->GetFinishType(), FinishType::Excellent);
}

}  // namespace
}  // namespace scenes
