// The configuration guards: out-of-range stored values are repaired on read and kept repaired; guarded
// writes refuse values of 0 or less.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"

namespace Base {
namespace {

TEST(GameConfigTest, NewRecordReadsTheBuiltInDefaults) {
  GameConfig c;
  EXPECT_EQ(c.timePlayToShowAd(), 15);
  EXPECT_EQ(c.timePlayToShowAdReduce(), 15);
  EXPECT_FLOAT_EQ(c.timeToWaitOpenAd(), 8.6f);
  EXPECT_EQ(c.rewardByAd(), 500);
  EXPECT_FLOAT_EQ(c.rewardLevelScale(), 0.05f);
}

TEST(GameConfigTest, GuardedReadsRepairAndStore) {
  struct Case {
    const char* name;
    std::function<void(GameConfig&)> store;
    std::function<double(GameConfig&)> read;
    std::function<double(const GameConfig&)> stored;
    double expected;
  };
  const std::vector<Case> cases = {
      {"adShowFromLevel -3", [](GameConfig& c) { c._adShowFromLevel = -3; },
       [](GameConfig& c) { return c.adShowFromLevel(); },
       [](const GameConfig& c) { return c._adShowFromLevel; }, 0},
      {"rewardLevelScale 0", [](GameConfig& c) { c._rewardLevelScale = 0; },
       [](GameConfig& c) { return c.rewardLevelScale(); },
       [](const GameConfig& c) { return c._rewardLevelScale; }, 0.05f},
      {"rewardLevel -1", [](GameConfig& c) { c._rewardLevel = -1; },
       [](GameConfig& c) { return c.rewardLevel(); }, [](const GameConfig& c) { return c._rewardLevel; }, 10},
      {"rewardByAd 0", [](GameConfig& c) { c._rewardByAd = 0; }, [](GameConfig& c) { return c.rewardByAd(); },
       [](const GameConfig& c) { return c._rewardByAd; }, 100},
      {"reviceCountMax -1", [](GameConfig& c) { c._reviceCountMax = -1; },
       [](GameConfig& c) { return c.reviceCountMax(); },
       [](const GameConfig& c) { return c._reviceCountMax; }, 0},
      {"reviceCountDown -1", [](GameConfig& c) { c._reviceCountDown = -1; },
       [](GameConfig& c) { return c.reviceCountDown(); },
       [](const GameConfig& c) { return c._reviceCountDown; }, 5},
      {"reviceNoThankCountDown -4", [](GameConfig& c) { c._reviceNoThankCountDown = -4; },
       [](GameConfig& c) { return c.reviceNoThankCountDown(); },
       [](const GameConfig& c) { return c._reviceNoThankCountDown; }, 2},
      {"carPriceRepairScale 0", [](GameConfig& c) { c._carPriceRepairScale = 0; },
       [](GameConfig& c) { return c.carPriceRepairScale(); },
       [](const GameConfig& c) { return c._carPriceRepairScale; }, 0.1f},
  };
  for (const Case& k : cases) {
    GameConfig c;
    k.store(c);
    EXPECT_FLOAT_EQ(static_cast<float>(k.read(c)), static_cast<float>(k.expected)) << k.name;
    EXPECT_FLOAT_EQ(static_cast<float>(k.stored(c)), static_cast<float>(k.expected))
        << k.name << ": kept repaired";
  }
}

TEST(GameConfigTest, GuardedWritesStoreOnlyPositiveValues) {
  GameConfig c;
  for (int refused : {0, -5}) {
    c.rewardByAd(refused);
    c.rewardLevel(refused);
    c.rewardLevelScale(static_cast<float>(refused));
  }
  EXPECT_EQ(c._rewardByAd, 500);
  EXPECT_EQ(c._rewardLevel, 50);
  EXPECT_FLOAT_EQ(c._rewardLevelScale, 0.05f);
  c.rewardByAd(700);
  EXPECT_EQ(c.rewardByAd(), 700);
}

}  // namespace
}  // namespace Base
