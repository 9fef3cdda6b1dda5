// The collection's random-pick queries (only matching elements, every one reachable, a fair shuffle) and an
// item's free trial kept in the preferences.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/items/ItemDatas.h"
#include "engine/app/Random.h"
#include "engine/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

// Adds no field of its own, so what the queries answer here depends on the ItemData base and the
// collection template alone.
struct Pick : ItemData {};
STUNTLINE_RECORD_DERIVED(Pick, ItemData, "Pick")

// Elements a..f; b, d and f are unlocked; d and f owned; c and e unlock by video.
ItemDatas<Pick> Picks() {
  // By position: a is locked; b is unlocked but not owned; c and e are locked behind a video; d
  // and f are unlocked and owned. The expected id sets in the tests below follow from this table,
  // so a change here moves them too.
  ItemDatas<Pick> c;
  for (const char* n : {"a", "b", "c", "d", "e", "f"}) {
    Pick e;
    e.name = e.id = n;
    c.list.push_back(e);
  }
  for (int i : {1, 3, 5}) c.list[i].isUnlocked = true;
  for (int i : {3, 5}) c.list[i].isOwner = true;
  for (int i : {2, 4}) c.list[i].unlock = CurrencyType::Ad;
  return c;
}

// How often each id is drawn in `draws` calls.
template <class Query>
std::map<std::string, int> Draw(int draws, Query query) {
  // A null answer is counted under the key "none", so a query without a match can be compared in
  // the same way as one that finds elements.
  std::map<std::string, int> seen;
  for (int i = 0; i < draws; ++i) {
    const Pick* p = query();
    ++seen[p ? p->id : "none"];
  }
  return seen;
}

TEST(ItemPicksTest, RandomQueriesAnswerOnlyMatchingElementsAndEachOfThemFairly) {
  // A fixed seed repeats the same draws in each run, so the tolerance check below cannot fail by
  // chance now and then.
  engine::Random::InitState(7);
  ItemDatas<Pick> c = Picks();
  // Points into the list itself, as do the answers of the queries; it stays valid because nothing
  // here adds or removes elements.
  const Pick* d = &c.list[3];
  using Counts = std::map<std::string, int>;
  // Soft works as no filter on the unlock kind: GetNotUnlockedBy(Soft) also yields c and e, which
  // unlock by video. GetOwnerBy(Ad) finds nothing, because the owned d and f are not video items,
  // and so expects the "none" key.
  const struct {
    const char* query;
    std::function<const Pick*()> run;
    std::set<std::string> ids;
  } cases[] = {
      {"GetNotUnlocked", [&] { return c.GetNotUnlocked(true); }, {"a", "c", "e"}},
      {"GetNotUnlockedBy(Ad)", [&] { return c.GetNotUnlockedBy(CurrencyType::Ad, true); }, {"c", "e"}},
      {"GetNotUnlockedBy(Soft)",
       [&] { return c.GetNotUnlockedBy(CurrencyType::Soft, true); },
       {"a", "c", "e"}},
      {"GetUnlockedBy(Soft)", [&] { return c.GetUnlockedBy(CurrencyType::Soft, true); }, {"b", "d", "f"}},
      {"GetOwnerBy(Soft)", [&] { return c.GetOwnerBy(CurrencyType::Soft, true); }, {"d", "f"}},
      {"GetDiffirentBy(d, unlocked)", [&] { return c.GetDiffirentBy(d, true); }, {"b", "f"}},
      {"GetOwnerBy(Ad)", [&] { return c.GetOwnerBy(CurrencyType::Ad, true); }, {"none"}},
  };
  // Divides evenly by the set sizes in use: 3 matches expect 1000 draws each, 2 expect 1500, and a
  // single answer 3000.
  constexpr int kDraws = 3000;
  for (const auto& q : cases) {
    const Counts seen = Draw(kDraws, q.run);
    std::set<std::string> ids;
    for (const auto& [id, n] : seen) {
      ids.insert(id);
      // Each of k matches is the first after a uniform shuffle with chance 1/k: a loose band around it.
      const double expected = static_cast<double>(kDraws) / static_cast<double>(q.ids.size());
      // With 3 matches the band is 1000 plus or minus 120, while the standard deviation of a fair
      // draw is about 26. A fair shuffle stays well inside it, and a pick that favours one
      // position falls out.
      EXPECT_NEAR(n, expected, expected * 0.12) << q.query << " " << id;
    }
    // The loop above sees drawn ids only, so a match that never came up would go unnoticed there.
    // Comparing the whole sets catches that as well as an id that should not appear.
    EXPECT_EQ(ids, q.ids) << q.query;
  }
}

TEST(ItemPicksTest, OrderedQueriesTakeTheFirstMatchAndMissesFallBackAsTheyShould) {
  ItemDatas<Pick> c = Picks();
  // Passing false turns the shuffle off, which makes the answer exact: the first match by
  // position, here a.
  EXPECT_EQ(c.GetNotUnlocked(false), &c.list[0]);
  EXPECT_EQ(c.GetUnlockedBy(CurrencyType::Soft, false), &c.list[1]);
  EXPECT_EQ(c.GetOwnerBy(CurrencyType::Soft, false), &c.list[3]);
  // The flag of GetDiffirentBy is the unlock state to look for, not a request for a random pick.
  // With true, the locked a is passed over and b is the answer.
  EXPECT_EQ(c.GetDiffirentBy(nullptr, true), &c.list[1]) << "without an item: the first in list order";

  for (Pick& p : c.list) p.isUnlocked = true;
  // The two queries miss in different ways: GetNotUnlocked answers null, which callers have to
  // check, while GetDiffirentBy falls back to current().
  EXPECT_EQ(c.GetNotUnlocked(true), nullptr);
  EXPECT_EQ(c.GetDiffirentBy(&c.list[0], false), c.current()) << "no match: the current element";
  EXPECT_EQ(c.current(), &c.list[3]) << "the first owned element";
}

TEST(ItemPicksTest, AllDifferentIsEveryOtherElementInShuffledOrder) {
  engine::Random::InitState(11);
  ItemDatas<Pick> c = Picks();
  std::set<std::vector<std::string>> orders;
  for (int i = 0; i < 50; ++i) {
    std::vector<std::string> ids;
    for (const Pick* p : c.GetAllDiffirentBy(c.list[2])) ids.push_back(p->id);
    std::vector<std::string> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Sorting removes the order, so one comparison covers a missing element, a repeated one and c
    // itself turning up.
    ASSERT_EQ(sorted, (std::vector<std::string>{"a", "b", "d", "e", "f"}));
    orders.insert(ids);
  }
  // Five elements have 120 orders, and 50 fair shuffles give about 41 different ones on average,
  // so 30 leaves room for repeats.
  EXPECT_GT(orders.size(), 30u) << "a shuffle, not a fixed order";
}

// The engine fixture supplies the clock that these tests move forward by hand, so a trial can run
// out without waiting.
class ItemTrialTest : public testing_support::EngineFixture {};

TEST_F(ItemTrialTest, TrialEndIsKeptInThePreferencesUnderTheItemId) {
  Pick car;
  car.id = "car_3";
  EXPECT_FALSE(car.isTrial()) << "no stored end: ticks 0, long past";
  // The setter fills the field and also writes the same ticks as decimal text under the item's id,
  // which the comparison two lines on relies on.
  car.timeTrial(engine::Clock::LocalNow() + std::chrono::hours(1));
  EXPECT_TRUE(car.isTrial());
  EXPECT_EQ(engine::Prefs::GetString("car_3"), std::to_string(car._timeTrial));

  // A second object with the same id has no end in memory, so an equal answer can only have come
  // through the preferences.
  Pick again;
  again.id = "car_3";
  EXPECT_EQ(again.timeTrial(), car.timeTrial()) << "read back from the preferences";
  // One minute more than the hour granted above.
  clock().Advance(std::chrono::minutes(61));
  EXPECT_FALSE(again.isTrial()) << "over once the end has passed";

  engine::Prefs::SetString("wheel_1", "638,000,000,000,000,000.00");
  Pick wheel;
  wheel.id = "wheel_1";
  EXPECT_EQ(ItemData::ToTicks(wheel.timeTrial()), 638'000'000'000'000'000) << "number style with separators";
}

// A trial end edited to the limits of int64 reads as the earliest or latest moment, without overflow.
TEST_F(ItemTrialTest, TrialEndsAtTheLimitsReadWithoutOverflow) {
  Pick past;
  past.id = "car_4";
  engine::Prefs::SetString("car_4", "-9223372036854775808");
  EXPECT_FALSE(past.isTrial());
  // Asking isTrial has loaded the stored text into the field, so the parsed value can be read
  // there directly.
  EXPECT_EQ(past._timeTrial, INT64_MIN);
  Pick future;
  // Set in memory without an id or a stored text, so this half exercises the comparison with the
  // current time and not the parser.
  future._timeTrial = INT64_MAX;
  EXPECT_TRUE(future.isTrial());
  EXPECT_EQ(ItemData::ToTicks(engine::DateTime::max()), INT64_MAX);
  EXPECT_EQ(ItemData::ToTicks(engine::DateTime::min()), INT64_MIN);
}

TEST(ItemNumberTest, TrialTicksParseInNumberStyle) {
  // Blanks around the number, a sign, grouping commas and a fraction of zeros are accepted. A
  // fraction such as .5, a trailing letter, text without digits and a value one above INT64_MAX
  // give 0. A caller therefore cannot tell a bad text from a stored 0; as a trial end, both mean
  // one long past.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"0", 0},
      {" 1,234 ", 1234},
      {"-42", -42},
      {"+7.000", 7},
      {"1.5", 0},
      {"12a", 0},
      {"", 0},
      {",", 0},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ItemData::ParseNumber(text), value) << text;
}

}  // namespace
}  // namespace Base
