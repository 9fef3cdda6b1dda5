// Profile setters and the item collection rules.
#include <gtest/gtest.h>

#include "data/items/ItemDatas.h"
#include "data/items/UpgradeItem.h"
#include "data/profile/UserData.h"
#include "data/vehicle/WheelDatas.h"

namespace Base {
namespace {

TEST(ProfileTest, CurrencySetterCountsSpendingAndReportsTheChange) {
  UserData user;
  user._totalSoftCurrency = 100;
  std::vector<std::string> sent;
  std::vector<std::pair<int, int>> changes;
  engine::ScopedConnection a = UserDataBase::OnUserProperty.Add(
      [&](const std::string& t, const std::string& v) { sent.push_back(t + "=" + v); });
  engine::ScopedConnection b = UserDataBase::OnSoftCurrencyChanged.Add([&](int d, int n) {
    changes.push_back({d, n});
  });
  user.totalSoftCurrency(70);
  user.totalSoftCurrency(70);
  EXPECT_EQ(user._totalSoftSpend, 30);
  EXPECT_EQ(sent, (std::vector<std::string>{"soft_currency_spend=30", "soft_currency=70"}));
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{30, 70}}));

  sent.clear();
  user.adRewarded(0);
  user.isVIP(false);
  user.totalTimePlay(5);
  EXPECT_EQ(sent, (std::vector<std::string>{"total_timeplay=5"})) << "titles are lower-cased";
}

TEST(ProfileTest, RatingPointsAreRepairedAndStreaksExcludeEachOther) {
  UserData user;
  user._winPoint = 0;
  EXPECT_FLOAT_EQ(user.winPoint(), 0.1f);
  EXPECT_FLOAT_EQ(user._winPoint, 0.1f);
  user.winStreak(3);
  user.SetLevelPoint();
  EXPECT_FLOAT_EQ(user.levelPoint(), 0.8f);
  user.loseStreak(2);
  EXPECT_EQ(user.winStreak(), 0);
  user.SetLevelPoint();
  EXPECT_FLOAT_EQ(user.levelPoint(), 0) << "never below 0";
}

struct Named : ItemData {};
STUNTLINE_RECORD_DERIVED(Named, ItemData, "Named")

ItemDatas<Named> Collection(std::initializer_list<const char*> names) {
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
  EXPECT_EQ(c.current(), &c.list[0]);
  EXPECT_TRUE(c.list[0].isOwner && c.list[0].isSelected);
  EXPECT_EQ(c.GetById("nope"), &c.list[0]) << "an unknown id yields the current element";
  EXPECT_TRUE(c.saveList().size() == 1u);
  EXPECT_TRUE(Collection({"x"}).saveList().empty());
}

TEST(ItemDatasTest, NotUnlockedBySoftIgnoresTheUnlockKind) {
  ItemDatas<Named> c = Collection({"a", "b", "c"});
  c.list[0].isUnlocked = true;
  c.list[1].unlock = CurrencyType::Level;
  c.list[2].unlock = CurrencyType::Ad;
  EXPECT_EQ(c.GetNotUnlockedBy(CurrencyType::Soft, false), &c.list[1]);
  EXPECT_EQ(c.GetNotUnlockedBy(CurrencyType::Ad, false), &c.list[2]);
}

TEST(ItemDatasTest, IdsComeFromNamesBeforeTheTrim) {
  ItemDatas<Named> c = Collection({" Red Car-2 "});
  c.UpdateIdByName();
  EXPECT_EQ(c.list[0].id, "_red_car_2_");
}

TEST(ItemDatasTest, UpgradeAndPlayerLevelDefaults) {
  UpgradeItem u;
  EXPECT_EQ(u.price(), 1000);
  u.currentLevel(5);
  EXPECT_EQ(u.price(), 1500);
  EXPECT_FLOAT_EQ(u.valueStep(), 2);
  u.currentLevel(10);
  EXPECT_FLOAT_EQ(u.currentValue(), 270);
  EXPECT_TRUE(u.isMax());
  LevelData level;
  level.process(1500);
  level.LevelUp();
  EXPECT_FLOAT_EQ(level.process(), 500);
  EXPECT_EQ(level.level(), 2);
}

TEST(ItemDatasTest, WheelPricesFollowTheVideoCoinLevelPattern) {
  WheelDatas wheels;
  wheels.list.resize(9);
  wheels.ForceData();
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
