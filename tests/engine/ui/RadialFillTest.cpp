/*
 * Checks the triangle fan that RadialFan builds for a partly filled unit square: the centre comes
 * first, then the points along the outline in the order of the sweep. Each FanCase row holds the
 * inputs with the expected centre, end points and area, and the parameterised test runs once for
 * each row. The plain tests cover the inputs that give no fan and an origin that is out of range.
 */
#include "engine/ui/RadialFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine::ui {
namespace {

/// The area the fan covers (its triangles, centre first, never overlap).
float Area(const std::vector<Vector2>& fan) {
  float area = 0;
  // Triangle i joins fan[0] to points i and i + 1, and half the cross product is its area; abs
  // makes both directions of sweep count alike. Writing i + 1 < size() avoids subtracting from an
  // unsigned size, so an empty fan simply gives 0.
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vector2 a = fan[i] - fan[0];
    const Vector2 b = fan[i + 1] - fan[0];
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

// Points are in the unit square with (0, 0) at the lower left. In the table the area equals the
// amount, held to 1. An eighth of a turn from the top, counter-clockwise, is 45° and ends in the
// corner (0, 1): a triangle with legs of 0.5 and an area of 0.125.
struct FanCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  Vector2 centre, first, last;
  float area;
};

class RadialFanCases : public testing::TestWithParam<FanCase> {};

TEST_P(RadialFanCases, CoverTheSweptPart) {
  const FanCase& c = GetParam();
  const std::vector<Vector2> fan = RadialFan(c.method, c.origin, c.clockwise, c.amount);
  // Stops the test here if points are missing, because the next lines read front(), [1] and
  // back().
  ASSERT_GE(fan.size(), 3u);
  EXPECT_NEAR((fan.front() - c.centre).magnitude(), 0, 1e-5f);
  EXPECT_NEAR((fan[1] - c.first).magnitude(), 0, 1e-5f);
  EXPECT_NEAR((fan.back() - c.last).magnitude(), 0, 1e-5f);
  EXPECT_NEAR(Area(fan), c.area, 1e-5f);
  // No tolerance here: a point even slightly outside the square fails.
  for (const Vector2& p : fan) {
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, 1);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, 1);
  }
}

// Angles as on screen (y up): clockwise from the bottom runs down, then left.
// clang-format off
const FanCase kFans[] = {
    //  name                                method               origin clockwise amount centre     first      last       area
    {"FullFromBottom",                   FillMethod::Radial360, 0, true,  1,      {.5f, .5f}, {.5f, 0},  {.5f, 0},  1},
    {"QuarterFromBottomClockwise",       FillMethod::Radial360, 0, true,  .25f,   {.5f, .5f}, {.5f, 0},  {0, .5f},  .25f},
    {"EighthFromTopCounterClockwise",    FillMethod::Radial360, 2, false, .125f,  {.5f, .5f}, {.5f, 1},  {0, 1},    .125f},
    {"ThreeQuartersFromRight",           FillMethod::Radial360, 1, false, .75f,   {.5f, .5f}, {1, .5f},  {.5f, 0},  .75f},
    {"HalfCornerClockwise",              FillMethod::Radial90,  0, true,  .5f,    {0, 0},     {0, 1},    {1, 1},    .5f},
    {"FullUpperRightCorner",             FillMethod::Radial90,  2, false, 1,      {1, 1},     {0, 1},    {1, 0},    1},
    {"HalfFromBottomEdge",               FillMethod::Radial180, 0, true,  .5f,    {.5f, 0},   {0, 0},    {.5f, 1},  .5f},
    {"HalfFromLeftEdgeCounterClockwise", FillMethod::Radial180, 1, false, .5f,    {0, .5f},   {0, 0},    {1, .5f},  .5f},
    {"AmountAboveOneIsFull",             FillMethod::Radial180, 3, true,  3,      {1, .5f},   {1, 0},    {1, 1},    1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(All, RadialFanCases, testing::ValuesIn(kFans),
                         [](const testing::TestParamInfo<FanCase>& info) {
                           // The name becomes part of the test's name, so a new row needs a unique
                           // one made of letters and digits.
                           return std::string(info.param.name);
                         });

TEST(RadialFanTest, LinearMethodsAndEmptyFillsHaveNoFan) {
  EXPECT_TRUE(RadialFan(FillMethod::Horizontal, 0, true, 0.5f).empty());
  EXPECT_TRUE(RadialFan(FillMethod::Vertical, 1, true, 0.5f).empty());
  // Zero and negative amounts both give an empty fan, whereas an amount above one is held to a
  // full fill.
  EXPECT_TRUE(RadialFan(FillMethod::Radial360, 0, true, 0).empty());
  EXPECT_TRUE(RadialFan(FillMethod::Radial360, 0, true, -1).empty());
}

TEST(RadialFanTest, AnOriginOutOfRangeReadsAsTheFirst) {
  // Compared exactly, without tolerance: both calls should go through the same arithmetic.
  EXPECT_EQ(RadialFan(FillMethod::Radial90, 7, true, 0.3f), RadialFan(FillMethod::Radial90, 0, true, 0.3f));
}

}  // namespace
}  // namespace engine::ui
