// The shipped catalogue honours what the garage, the rig, the progress store and the level buttons rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/catalogue/GameDataManager.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

class CatalogueTest : public testing_support::EngineFixture {
 protected:
  // The const reference keeps the invariant test read-only; the tests that replace lists take the
  // mutable instance themselves.
  const GameDataManager& catalogue() { return *GameDataManager::Instance(); }
};

// Lookups return the first match, so a repeated id would make the later item unreachable. An
// insert into the set reports false for a repeat, and EXPECT lets the loop go on to name every
// one.
template <class Items>
void ExpectUniqueIds(const Items& items, const char* list) {
  std::set<int> ids;
  for (const auto& item : items) EXPECT_TRUE(ids.insert(item.id).second) << list << " repeats id " << item.id;
}

// A level's id must equal its zero-based index in its own list, so that finding by id and indexing
// by position reach the same level.
void ExpectLevelIdsArePositions(const std::vector<LevelData>& levels, const std::string& list) {
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].levelID, static_cast<int>(i)) << list;
}

TEST_F(CatalogueTest, ShippedCatalogueHoldsEveryInvariant) {
  const GameDataManager& c = catalogue();
  ExpectUniqueIds(c.carDatas.itemDatas, "cars");
  ExpectUniqueIds(c.charDatas.itemDatas, "characters");
  ExpectUniqueIds(c.wheelDatas.itemDatas, "wheels");
  EXPECT_GE(c.carDatas.itemDatas.size(), 8u);
  EXPECT_GE(c.charDatas.itemDatas.size(), 6u);
  EXPECT_GE(c.wheelDatas.itemDatas.size(), 6u);

  // What the fresh user record grants must exist and be free.
  for (auto [type, id] : {std::pair{ItemType::Car, 0},
                          {ItemType::Character, 0},
                          {ItemType::Character, 1},
                          {ItemType::Character, 2},
                          {ItemType::Wheel, 0}}) {
    // The lookup goes by type and id together, so the three characters 0, 1 and 2 are separate
    // from car 0 and wheel 0. The null check has to stop the test before the item is read.
    const BaseItemData* item = c.GetItemData(type, id);
    ASSERT_NE(item, nullptr) << static_cast<int>(type) << "/" << id;
    EXPECT_EQ(item->unlockType, UnlockType::None);
    // The type stored in the item must agree with the list it was found in.
    EXPECT_EQ(item->itemType, type);
  }

  // A multiset keeps repeats, so two cars priced at level 2 would show up as a mismatch; a plain
  // set would hide the second one.
  std::multiset<int> levelPrices;
  std::set<UnlockType> carUnlocks;
  for (const CarItemData& car : c.carDatas.itemDatas) {
    carUnlocks.insert(car.unlockType);
    if (car.unlockType == UnlockType::Level) levelPrices.insert(car.unlockPrice);
    // A price of 0 would make these cars free although they are marked as locked. Level cars are
    // left out because their exact prices are compared below.
    if (car.unlockType == UnlockType::Coins || car.unlockType == UnlockType::Ads) {
      EXPECT_GT(car.unlockPrice, 0);
    }
  }
  EXPECT_EQ(levelPrices, (std::multiset<int>{1, 2, 3})) << "the reward-car rule grants three cars";
  EXPECT_TRUE(carUnlocks.contains(UnlockType::Coins) && carUnlocks.contains(UnlockType::Ads));

  // Both modes must be listed before their unlock rules are compared, since a missing mode has no
  // rule of its own to check.
  ASSERT_NE(c.GetGameModeData(ModeData::ModeType::FreeCity), nullptr);
  ASSERT_NE(c.GetGameModeData(ModeData::ModeType::SpecialCity), nullptr);
  EXPECT_EQ(c.GetGameModeUnlockType(ModeData::ModeType::FreeCity), ModeData::UnlockType::Level);
  EXPECT_EQ(c.GetGameModeUnlockPrice(ModeData::ModeType::FreeCity), 3);
  EXPECT_EQ(c.GetGameModeUnlockType(ModeData::ModeType::SpecialCity), ModeData::UnlockType::Level);
  EXPECT_EQ(c.GetGameModeUnlockPrice(ModeData::ModeType::SpecialCity), 5);

  ASSERT_NE(c.GetRampSeasonData(0), nullptr);
  ASSERT_NE(c.GetRampSeasonData(1), nullptr);
  EXPECT_EQ(c.GetRampSeasonLevels(0).size(), 15u);
  EXPECT_EQ(c.GetRampSeasonLevels(1).size(), 10u);
  EXPECT_EQ(c.GetRampSeasonUnlockType(0), RampData::UnlockType::None);
  EXPECT_EQ(c.GetRampSeasonUnlockType(1), RampData::UnlockType::HasStar);
  // Each won level gives at least one star, so finishing season 0 reaches the price of season 1.
  EXPECT_GT(c.GetRampSeasonUnlockPrice(1), 0);
  // With one star for each of the 15 levels of season 0, a player has at least 15 stars, so a
  // price of 16 could leave season 1 locked after every level is won.
  EXPECT_LE(c.GetRampSeasonUnlockPrice(1), static_cast<int>(c.GetRampSeasonLevels(0).size()));

  EXPECT_EQ(c.GetJumpModeData().levelDatas.size(), 10u);
  // The total does not count the ramp seasons: seasons 0 and 1 alone hold 15 + 10 = 25 levels.
  EXPECT_EQ(c.GetTotalLevel(), 10);
  ExpectLevelIdsArePositions(c.levelRampDatas.itemDatas, "flat list");
  ExpectLevelIdsArePositions(c.jumpModeDatas.levelDatas, "jump list");
  // Ids start again at 0 in each season, so a level is identified by its season and id together.
  for (const RampData& season : c.rampDatas.rampDatas) {
    ExpectLevelIdsArePositions(season.levelDatas, "season " + std::to_string(season.seasonID));
    for (const LevelData& level : season.levelDatas) {
      const std::vector<float>& t = level.mainMission.missionValue;
      // The size check must abort the test here, because the three limits are indexed right below.
      ASSERT_EQ(t.size(), 3u) << level.name;
      // The 3-star grade comes first: the shortest time.
      EXPECT_EQ(level.mainMission.missionType, MainMissionGameData::EMainMissionType::Time) << level.name;
      // The comparison is strict: two equal limits would leave no times that earn only the lower
      // of the two grades.
      EXPECT_TRUE(t[0] < t[1] && t[1] < t[2]) << level.name;
      EXPECT_GE(level.subMission.size(), 1u) << level.name;
      // The main mission gives up to 3 stars and each sub-mission one more, which leaves room for
      // one or two sub-missions. The season total counts on this limit of 5.
      EXPECT_LE(3 + level.subMission.size(), 5u) << level.name << ": a level gives at most 5 stars";
    }
  }
}

TEST_F(CatalogueTest, LookupsAnswerTheFirstMatchOrNone) {
  GameDataManager& c = *GameDataManager::Instance();
  CarItemData first;
  first.id = 7;
  first.itemName = "first";
  first.unlockPrice = 100;
  // The copy shares id 7 with the first car; only its name and price differ, which shows which of
  // the two a lookup found.
  CarItemData shadowed = first;
  shadowed.itemName = "second";
  shadowed.unlockPrice = 999;
  c.carDatas.itemDatas = {first, shadowed};

  EXPECT_EQ(c.GetItemData(ItemType::Car, 7)->itemName, "first");
  EXPECT_EQ(c.GetItemUnlockPrice(ItemType::Car, 7), 100);
  EXPECT_EQ(c.GetItemData(ItemType::None, 7), nullptr);
  EXPECT_EQ(c.GetItemData(ItemType::Car, 8), nullptr);
  // The type picks the list to search, so the cars with id 7 are not found among the wheels.
  EXPECT_EQ(c.GetItemData(ItemType::Wheel, 7), nullptr);
  EXPECT_EQ(c.GetGameModeData(ModeData::ModeType::None), nullptr) << "no mode of type None is listed";
}

TEST_F(CatalogueTest, SeasonStarsAndLevelsFollowThePositions) {
  GameDataManager& c = *GameDataManager::Instance();
  RampData twelve;
  twelve.seasonID = 4;
  twelve.levelDatas.resize(12);
  for (int i = 0; i < 12; ++i) twelve.levelDatas[i].levelID = i;
  // The ids now run 0 to 4, then 6, 6, 7 and so on up to 11: no level has id 5, and id 6 occurs at
  // positions 5 and 6.
  twelve.levelDatas[5].levelID = 6;  // a mis-numbered level: position 5 is not found by id 5
  RampData empty;
  empty.seasonID = 5;
  c.rampDatas.rampDatas = {twelve, empty};

  // The total is the number of levels times 5, so 12 levels give 60. An empty season and an
  // unknown one both give 0.
  EXPECT_EQ(c.GetRampSeasonTotalStar(4), 60);
  EXPECT_EQ(c.GetRampSeasonTotalStar(5), 0);
  EXPECT_EQ(c.GetRampSeasonTotalStar(9), 0);
  // Comparing addresses proves that the lookup points into the catalogue itself and does not hand
  // out a copy.
  EXPECT_EQ(c.GetRampLevelData(4, 3), &c.rampDatas.rampDatas[0].levelDatas[3]);
  EXPECT_EQ(c.GetRampLevelData(4, 5), nullptr);
  EXPECT_EQ(c.GetRampLevelData(4, 6), &c.rampDatas.rampDatas[0].levelDatas[5]) << "first match wins";
  EXPECT_TRUE(c.GetRampLevelSubMission(9, 0).empty());
}

TEST_F(CatalogueTest, DamagedContainerIsLoggedAndLeftEmpty) {
  GameDataManager& c = *GameDataManager::Instance();
  nlohmann::json catalogue = *engine::Resources::LoadJson(GameDataManager::kCataloguePath);
  // One field of the wrong type in one car is enough to drop the whole car list, not just that
  // car. The removed key below covers the other case, a container that is absent.
  catalogue["carDatas"]["itemDatas"][0]["id"] = "zero";
  catalogue.erase("wheelDatas");
  c.Load(catalogue);

  EXPECT_TRUE(c.carDatas.itemDatas.empty());
  EXPECT_TRUE(c.wheelDatas.itemDatas.empty());
  EXPECT_FALSE(c.charDatas.itemDatas.empty()) << "the sound containers still load";
  EXPECT_TRUE(log().ContainsFragment("[GameDataManager] carDatas is damaged: itemDatas[0].id"));
  EXPECT_TRUE(log().Contains("[GameDataManager] catalogue has no wheelDatas"));
}

}  // namespace
}  // namespace Base::Brimwood
