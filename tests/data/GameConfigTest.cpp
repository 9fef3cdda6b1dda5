// The configuration guards: out-of-range stored values are repaired on read and kept repaired; guarded
// writes refuse values of 0 or less.
#include <gtest/gtest.h>

#include <limits>

#include "data/config/GameConfig.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/RecordFile.h"
#include "tests/support/FloatLimits.h"

namespace Base {
namespace {

using testing_support::kInf;
using testing_support::kNaN;

TEST(GameConfigTest, NewRecordReadsTheBuiltInDefaults) {
  GameConfig c;
  EXPECT_EQ(c.timePlayToShowAd(), 15);
  EXPECT_EQ(c.timePlayToShowAdReduce(), 15);
  EXPECT_FLOAT_EQ(c.timeToWaitOpenAd(), 8.6f);
  EXPECT_EQ(c.rewardByAd(), 500);
  EXPECT_FLOAT_EQ(c.rewardLevelScale(), 0.05f);
}

TEST(GameConfigTest, GuardedReadsRepairAndStore) {
  // `store` writes the raw field past its guard, `read` goes through the guarded getter, and
  // `stored` looks at the raw field afterwards. Double holds both the int and the float fields, so
  // one table serves all.
  struct Case {
    const char* name;
    std::function<void(GameConfig&)> store;
    std::function<double(GameConfig&)> read;
    std::function<double(const GameConfig&)> stored;
    double expected;
  };
  // A repair value need not be the default: rewardByAd starts at 500 but is repaired to 100, and
  // rewardLevel starts at 50 but is repaired to 10. For a field such as reviceCountMax, the repair
  // value is 0 itself.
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
    // The order matters: the getter does the repair, so the raw field is checked only after the
    // read.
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
  // The raw fields are read so that no getter can repair them first. They still hold their
  // defaults, so a refused write leaves the old value alone; rewardLevel stays at 50 and does not
  // become the repair value 10.
  EXPECT_EQ(c._rewardByAd, 500);
  EXPECT_EQ(c._rewardLevel, 50);
  EXPECT_FLOAT_EQ(c._rewardLevelScale, 0.05f);
  c.rewardByAd(700);
  EXPECT_EQ(c.rewardByAd(), 700);
}

// NaN passes every "<= 0" test and a rewarded video would pay floor(NaN) coins: a guard replaces NaN and
// both infinities like any other unusable value, and a guarded write refuses them.
TEST(GameConfigTest, GuardsReplaceNaNAndInfinities) {
  for (float hostile : {kNaN, kInf, -kInf}) {
    SCOPED_TRACE(hostile);
    GameConfig c;
    c._rewardLevelScale = hostile;
    c._carPriceRepairScale = hostile;
    // Exact comparison works because the guard assigns the constant itself. A NaN left in place
    // would fail here, as it equals nothing, not even itself.
    EXPECT_EQ(c.rewardLevelScale(), 0.05f);
    EXPECT_EQ(c._rewardLevelScale, 0.05f) << "kept repaired";
    EXPECT_EQ(c.carPriceRepairScale(), 0.1f);
    EXPECT_EQ(c._carPriceRepairScale, 0.1f) << "kept repaired";
    // The field was repaired to 0.05 just above, so any other value now could only come from this
    // write.
    c.rewardLevelScale(hostile);
    EXPECT_EQ(c._rewardLevelScale, 0.05f) << "a guarded write refuses it";
  }
}

// A null in the binary save is how an edited file spells "no number"; the field reads as its default.
TEST(GameConfigTest, NullStoredInTheSaveReadsAsTheDefault) {
  nlohmann::json document = engine::record::ToJson(GameConfig{});
  document["_rewardLevelScale"] = nullptr;
  // A NaN aimed at an integer field is the second form of "no number"; it too must give the
  // default, 15.
  document["_timePlayToShowAd"] = std::numeric_limits<double>::quiet_NaN();
  // 700 differs from the default of 500, so it shows that the valid field was really read and the
  // record was not replaced by a new one.
  document["_rewardByAd"] = 700;
  std::string bytes;
  nlohmann::json::to_cbor(document, bytes);
  // The capture has to exist before the decode, which writes the message checked at the end.
  engine::LogCapture log;

  std::optional<GameConfig> read = engine::RecordFile::Decode<GameConfig>(bytes, "game.gd");
  ASSERT_TRUE(read);
  // The raw field is checked before the getter is called. The getter would repair a stored 0 to
  // the same 0.05 and so hide a decode that had not kept the default.
  EXPECT_EQ(read->_rewardLevelScale, 0.05f);
  EXPECT_EQ(read->rewardLevelScale(), 0.05f);
  EXPECT_EQ(read->timePlayToShowAd(), 15);
  EXPECT_EQ(read->rewardByAd(), 700) << "the rest of the record is kept";
  EXPECT_TRUE(log.Contains(
      "Record \"GameConfig\": _rewardLevelScale holds null, not a number; it keeps its default"));
}

}  // namespace
}  // namespace Base
