// Profile setters and the item collection rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "data/items/ItemDatas.h"
#include "data/items/UpgradeItem.h"
#include "data/profile/UserData.h"
#include "data/vehicle/WheelDatas.h"
#include "tests/support/FloatLimits.h"

namespace Base {
namespace {

using I32 = std::numeric_limits<std::int32_t>;
using I64 = std::numeric_limits<std::int64_t>;
using testing_support::kInf;
using testing_support::kNaN;

TEST(ProfileTest, CurrencySetterCountsSpendingAndReportsTheChange) {
  UserData user;
  // Written to the field and not through the setter, so the starting balance counts neither as
  // earned nor as a change.
  user._totalSoftCurrency = 100;
  std::vector<std::string> sent;
  std::vector<std::pair<int, int>> changes;
  // The events are static and shared by all profiles. The scoped connections are declared after
  // the vectors they fill, so they disconnect before those vectors are destroyed.
  engine::ScopedConnection a = UserDataBase::OnUserProperty.Add(
      [&](const std::string& t, const std::string& v) { sent.push_back(t + "=" + v); });
  engine::ScopedConnection b = UserDataBase::OnSoftCurrencyChanged.Add([&](int d, int n) {
    changes.push_back({d, n});
  });
  user.totalSoftCurrency(70);
  // The repeated value is no change: it reports nothing and leaves the spending at 30, as the
  // exact lists below show.
  user.totalSoftCurrency(70);
  EXPECT_EQ(user._totalSoftSpend, 30);
  EXPECT_EQ(sent, (std::vector<std::string>{"soft_currency_spend=30", "soft_currency=70"}));
  // The first number is the size of the change without its sign, 30 for a fall from 100 to 70; the
  // second is the new balance.
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{30, 70}}));

  sent.clear();
  // Setting what a new profile already holds sends nothing, so the play time is the one property
  // reported.
  user.adRewarded(0);
  user.isVIP(false);
  user.totalTimePlay(5);
  EXPECT_EQ(sent, (std::vector<std::string>{"total_timeplay=5"})) << "titles are lower-cased";
}

TEST(ProfileTest, RatingPointsAreRepairedAndStreaksExcludeEachOther) {
  UserData user;
  user._winPoint = 0;
  EXPECT_FLOAT_EQ(user.winPoint(), 0.1f);
  // The getter writes the repaired value back, so reading a rating point can modify the profile.
  EXPECT_FLOAT_EQ(user._winPoint, 0.1f);
  user.winStreak(3);
  user.SetLevelPoint();
  EXPECT_FLOAT_EQ(user.levelPoint(), 0.8f);
  // Setting a losing streak clears the winning one, so the next rating is worked out from the
  // losses alone.
  user.loseStreak(2);
  EXPECT_EQ(user.winStreak(), 0);
  user.SetLevelPoint();
  EXPECT_FLOAT_EQ(user.levelPoint(), 0) << "never below 0";
}

struct Named : ItemData {};
STUNTLINE_RECORD_DERIVED(Named, ItemData, "Named")

ItemDatas<Named> Collection(std::initializer_list<const char*> names) {
  // The elements start locked, unowned and unselected, with the name doubling as the id.
  ItemDatas<Named> c;
  for (const char* n : names) {
    Named e;
    e.name = e.id = n;
    c.list.push_back(e);
  }
  return c;
}

TEST(ItemDatasTest, ReadingCurrentSettlesOnTheFirstElementAndOwnsIt) {
  ItemDatas<Named> c = Collection({"a", "b"});
  // Reading current() is not a pure query: with nothing selected it picks the first element and
  // marks it owned and selected.
  EXPECT_EQ(c.current(), &c.list[0]);
  EXPECT_TRUE(c.list[0].isOwner && c.list[0].isSelected);
  EXPECT_EQ(c.GetById("nope"), &c.list[0]) << "an unknown id yields the current element";
  // The save list holds owned elements, and a became owned through the read above. Building the
  // list does not settle on an element by itself, which is why the untouched collection on the
  // next line yields an empty one.
  EXPECT_TRUE(c.saveList().size() == 1u);
  EXPECT_TRUE(Collection({"x"}).saveList().empty());
}

TEST(ItemDatasTest, NotUnlockedBySoftIgnoresTheUnlockKind) {
  ItemDatas<Named> c = Collection({"a", "b", "c"});
  c.list[0].isUnlocked = true;
  c.list[1].unlock = CurrencyType::Level;
  c.list[2].unlock = CurrencyType::Ad;
  // Soft accepts b although it unlocks by level, because it is the first locked element. Asking
  // for Ad does compare the kind, and so passes over b to reach c.
  EXPECT_EQ(c.GetNotUnlockedBy(CurrencyType::Soft, false), &c.list[1]);
  EXPECT_EQ(c.GetNotUnlockedBy(CurrencyType::Ad, false), &c.list[2]);
}

TEST(ItemDatasTest, IdsComeFromNamesBeforeTheTrim) {
  ItemDatas<Named> c = Collection({" Red Car-2 "});
  c.UpdateIdByName();
  // Letters are lowered, and blanks and the hyphen become underscores. The outer blanks are still
  // there at that moment, hence the underscore at each end. Trimming the name first would give
  // other ids, which saved records would no longer match.
  EXPECT_EQ(c.list[0].id, "_red_car_2_");
}

// A balance edited to the limits must still move by a well-defined amount: the difference and the running
// totals stop at the largest int32 instead of overflowing.
TEST(ProfileTest, CurrencySetterSaturatesAtTheLimits) {
  struct Case {
    std::int32_t balance;
    std::int32_t value;
    std::int32_t totals;  // spent and earned before the change
    std::int32_t difference;
    std::int32_t spend;
    std::int32_t earn;
  };
  // In the first row the true difference is 4294967295, so it is held at the int32 maximum, and so
  // is the spent total of 5 plus that. In the last row the difference of 30 fits, but the spent
  // total, 10 below the maximum, cannot take it in full.
  const Case cases[] = {
      {I32::max(), I32::min(), 5, I32::max(), I32::max(), 5},
      {I32::min(), I32::max(), 5, I32::max(), 5, I32::max()},
      {-5, I32::max(), 0, I32::max(), 0, I32::max()},
      {10, -20, I32::max() - 10, 30, I32::max(), I32::max() - 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.balance << " to " << k.value);
    UserData user;
    user._totalSoftCurrency = k.balance;
    // Both totals start equal, so the one that must not move shows at once if a change is booked
    // on the wrong side.
    user._totalSoftSpend = user._totalSoftEarn = k.totals;
    std::vector<std::pair<int, int>> changes;
    engine::ScopedConnection sub = UserDataBase::OnSoftCurrencyChanged.Add([&](int d, int n) {
      changes.push_back({d, n});
    });
    user.totalSoftCurrency(k.value);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{k.difference, k.value}}));
    EXPECT_EQ(user._totalSoftSpend, k.spend);
    EXPECT_EQ(user._totalSoftEarn, k.earn);
  }
}

TEST(ProfileTest, AdTotalStopsAtTheLargestCount) {
  UserData user;
  // The total adds both kinds of ad, and 3 more would pass the int64 limit.
  user._adInterstitial = I64::max();
  user._adRewarded = 3;
  EXPECT_EQ(user.adTotal(), I64::max());
}

TEST(ProfileTest, RatingPointsRepairNaNAndInfinities) {
  for (float hostile : {kNaN, kInf, -kInf}) {
    SCOPED_TRACE(hostile);
    UserData user;
    user._winPoint = hostile;
    user._losePoint = hostile;
    // Each getter has its own repair value: 0.1 for wins and -1 for losses. Exact comparison is
    // fine because the constant itself is returned.
    EXPECT_EQ(user.winPoint(), 0.1f);
    EXPECT_EQ(user.losePoint(), -1.0f);
    user.levelPoint(hostile);
    EXPECT_EQ(user.levelPoint(), 0) << "the rating setter stores 0 for what is no usable rating";
    // Goes round the setter, which would have stored 0, so that SetLevelPoint has to cope with an
    // unusable old rating and the longest possible streak at once.
    user._levelPoint = hostile;
    user.winStreak(I32::max());
    user.SetLevelPoint();
    EXPECT_TRUE(std::isfinite(user.levelPoint()));
  }
}

TEST(ItemDatasTest, UpgradeAndPlayerLevelDefaults) {
  UpgradeItem u;
  EXPECT_EQ(u.price(), 1000);
  u.currentLevel(5);
  EXPECT_EQ(u.price(), 1500);
  EXPECT_FLOAT_EQ(u.valueStep(), 2);
  u.currentLevel(10);
  EXPECT_FLOAT_EQ(u.currentValue(), 270);
  // Level 10 is the top of an item with default settings.
  EXPECT_TRUE(u.isMax());
  LevelData level;
  level.process(1500);
  level.LevelUp();
  // The first level takes 1000 of the 1500 points, and the remaining 500 count towards the next.
  EXPECT_FLOAT_EQ(level.process(), 500);
  EXPECT_EQ(level.level(), 2);
}

// Upgrade levels and the player level come back from the save; at the limits the arithmetic saturates.
TEST(ItemDatasTest, UpgradeAndPlayerLevelArithmeticSaturatesAtTheLimits) {
  struct Case {
    std::int32_t level;
    float priceScale;
    std::int32_t price;
  };
  // Converting a float outside the int32 range, or a NaN, to an integer is undefined in C++, so
  // the price is clamped before the conversion: to the nearer limit by sign, and to 0 for NaN.
  for (const Case& k : {Case{I32::max(), 1, I32::max()}, Case{5, 1e30f, I32::max()},
                        Case{5, -1e30f, I32::min()}, Case{5, kNaN, 0}}) {
    UpgradeItem u;
    // Set directly, as a loaded save would, without passing through the level setter.
    u._currentLevel = k.level;
    u.priceScale = k.priceScale;
    EXPECT_EQ(u.price(), k.price) << k.level << " at scale " << k.priceScale;
    // The next value looks one level ahead, which at the largest level must not wrap to a negative
    // one.
    EXPECT_TRUE(std::isfinite(u.nextValue()));
  }

  LevelData level;
  level.processStep = I32::max();
  level._level = 3;
  EXPECT_TRUE(std::isfinite(level.processComplete()));
  // The requirement may exceed int32: it is worked out in a wider range and not clamped, unlike
  // the item price above.
  EXPECT_GT(level.processComplete(), static_cast<float>(I32::max()));
  // The points are enough to level up, but the level already stands at the largest int32; one more
  // step would overflow, so it has to stay put.
  level = LevelData{._process = 5, ._level = I32::max(), .levelMax = I32::max(), .processBase = 1};
  level.LevelUp();
  EXPECT_EQ(level.level(), I32::max());
}

TEST(ItemDatasTest, WheelPricesFollowTheVideoCoinLevelPattern) {
  WheelDatas wheels;
  // Nine blank elements are enough, since ForceData sets currency and price from the position
  // alone.
  wheels.list.resize(9);
  wheels.ForceData();
  // Three groups of three, each opening with a video item. The coin prices climb from 250 to 2000,
  // and the last place asks for a level instead of coins.
  const std::vector<std::pair<CurrencyType, int>> expected = {
      {CurrencyType::Ad, 1}, {CurrencyType::Soft, 250},  {CurrencyType::Soft, 500},
      {CurrencyType::Ad, 1}, {CurrencyType::Soft, 1000}, {CurrencyType::Soft, 1500},
      {CurrencyType::Ad, 2}, {CurrencyType::Soft, 2000}, {CurrencyType::Level, 2500}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(wheels.list[i].currencyType, expected[i].first) << i;
    EXPECT_EQ(wheels.list[i].price, expected[i].second) << i;
  }
}

}  // namespace
}  // namespace Base
