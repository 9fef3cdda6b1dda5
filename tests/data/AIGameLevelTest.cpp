// The opponent line-up from the player's rating, the booster and scale formulas and the real-time curve.
#include <gtest/gtest.h>

#include "data/ai/AIGameLevel.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

using Types = std::vector<AILevelType>;
constexpr auto H = AILevelType::HIGH;
constexpr auto M = AILevelType::MEDIUM;
constexpr auto L = AILevelType::LOW;

// The static calls on AIGameLevel answer from a live component, so each test gets its own. The
// member initialiser runs after the EngineFixture base is built, and a test can change `level` and
// see the static results follow.
class AIGameLevelTest : public testing_support::EngineFixture {
 protected:
  AIGameLevel& level = engine::CreateGameObject("AI").AddComponent<AIGameLevel>();
};

Types TypesOf(const std::vector<AILevelData>& list) {
  Types out;
  for (const AILevelData& e : list) out.push_back(e.type);
  return out;
}

// A high entry appears once the rating reaches the high class's rate, 0.8 by default: a rating of
// 0.8 yields one, 0.6 yields none. A take of zero or less gives an empty list.
TEST_F(AIGameLevelTest, LineUpFollowsTheRating) {
  const struct {
    float rating;
    int take;
    Types types;
  } cases[] = {
      {1.0f, 4, {H, M, M, L}},
      {1.6f, 4, {H, H, M, M}},
      {0.6f, 4, {M, M, L, L}},
      {0.3f, 4, {L, L, L, L}},
      {2.0f, 4, {H, H, M, M}},  // 2.5 rounds to the even 2
      // medium ones while fewer than half the line-up: 3 of 5, 2 of 3
      {9.0f, 5, {H, H, M, M, M}},
      {1.6f, 1, {H}},
      {1.0f, 0, {}},
      {1.0f, -2, {}},
      {0.8f, 3, {H, M, M}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypesOf(AIGameLevel::GetAIList(c.rating, c.take)), c.types) << c.rating << " take " << c.take;
  }
}

TEST_F(AIGameLevelTest, FormulasClampTheRatingAndEntriesAddTheirClassExtra) {
  // The rating is held between 0 and 1.5 before either formula. The booster is 1.15 times it, so
  // 2.0 gives 1.15 * 1.5 = 1.725; the scale is 0.95 + 0.15 times it, so 2.0 gives 1.175 and -1.0
  // gives 0.95.
  const struct {
    float rating, booster, scale;
  } cases[] = {{2.0f, 1.725f, 1.175f}, {1.0f, 1.15f, 1.1f}, {-1.0f, 0.0f, 0.95f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(AIGameLevel::GetBosterRate(c.rating), c.booster) << c.rating;
    EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValue(c.rating), c.scale) << c.rating;
  }
  // The extra is added to the rating for medium entries alone: 0.6 + 0.4 = 1.0 for the first
  // entry, while the low one stays at 0.6.
  level.levelMedium.pointExtra = 0.4f;
  const std::vector<AILevelData> list = AIGameLevel::GetAIList(0.6f, 2);
  ASSERT_EQ(TypesOf(list), (Types{M, L}));
  EXPECT_FLOAT_EQ(list[0].boosterRate, 1.15f * 1.0f);
  EXPECT_FLOAT_EQ(list[0].scaleValue, 1.1f);
  EXPECT_FLOAT_EQ(list[1].boosterRate, 1.15f * 0.6f);
  // The class's rate and extra are not copied into the entry, even though the medium extra is 0.4
  // here.
  EXPECT_EQ(list[0].pointRate, 0.0f);
  EXPECT_EQ(list[0].pointExtra, 0.0f);

  AIGameLevel::scaleUp(0);
  AIGameLevel::levelPointMax(1);
  EXPECT_FLOAT_EQ(AIGameLevel::GetBosterRate(2.0f), 1.0f);
  AIGameLevel::levelPointMin(2);  // above the maximum: the maximum wins, no undefined clamp
  EXPECT_FLOAT_EQ(AIGameLevel::GetBosterRate(0.0f), 1.0f);
}

TEST_F(AIGameLevelTest, SetAILevelNeedsThreeRates) {
  // Two rates are refused as a whole, so the high rate keeps its default; below, a fourth value is
  // ignored.
  AIGameLevel::SetAILevel({0.1f, 0.2f});
  EXPECT_FLOAT_EQ(level.levelHigh.pointRate, 0.8f);
  AIGameLevel::SetAILevel({1.2f, 0.9f, 0.4f, 7.0f});
  EXPECT_FLOAT_EQ(level.levelHigh.pointRate, 1.2f);
  EXPECT_FLOAT_EQ(level.levelMedium.pointRate, 0.9f);
  EXPECT_FLOAT_EQ(level.levelLow.pointRate, 0.4f);
  // The new high rate of 1.2 is above the rating of 1.0, so no high entry is left.
  EXPECT_EQ(TypesOf(AIGameLevel::GetAIList(1.0f, 3)), (Types{M, M, L}));
}

TEST_F(AIGameLevelTest, RealTimeScaleIsTheCurveWithinItsBounds) {
  // The last two arguments are the lower and upper bounds: the curve's 0.5 at time 0 is raised to
  // 0.8, and its 2 at time 1 is cut to 1.5.
  level.realTimeCurve.keys = {{0, 0.5f}, {1, 2}};
  EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValueRealTime(0.5f, 0, 10), 1.25f);
  EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValueRealTime(0, 0.8f, 10), 0.8f);
  EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValueRealTime(1, 0, 1.5f), 1.5f);
}

TEST_F(AIGameLevelTest, TheLatestInstanceServesAndWithoutOneNothingIsAnswered) {
  AIGameLevel& later = engine::CreateGameObject("AI2").AddComponent<AIGameLevel>();
  later._scaleUp = 0.5f;
  EXPECT_FLOAT_EQ(AIGameLevel::scaleUp(), 0.5f);
  engine::DestroyImmediate(later.gameObject());
  engine::DestroyImmediate(level.gameObject());
  EXPECT_TRUE(AIGameLevel::GetAIList(1.0f, 4).empty());
  // The neutral 1.0 is returned without applying the bounds, since it lies above the upper bound
  // of 0.1.
  EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValueRealTime(0.5f, 0, 0.1f), 1.0f);
  AIGameLevel::scaleUp(3);
  EXPECT_EQ(AIGameLevel::scaleUp(), 0.0f);
}

}  // namespace
}  // namespace Base
