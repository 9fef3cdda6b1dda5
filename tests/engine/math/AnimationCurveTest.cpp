// Curve evaluation between, before and after its keys.
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, LinearBetweenKeysAndFlatBeyondThem) {
  const AnimationCurve curve{{{0, 1}, {1, 3}, {3, -1}}};
  // Traced: 0.5 is halfway from 1 to 3, giving 2; time 2 is halfway from 3 to -1, giving 1; -5 and
  // 9 take the nearest end's value.
  const std::pair<float, float> cases[] = {{-5, 1}, {0, 1}, {0.5f, 2}, {1, 3}, {2, 1}, {3, -1}, {9, -1}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0.0f);
  EXPECT_EQ((AnimationCurve{{{2, 7}}}.Evaluate(0)), 7.0f);
}

}  // namespace
}  // namespace engine
