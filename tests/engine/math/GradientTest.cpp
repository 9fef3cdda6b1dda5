/*
 * Checks that a gradient evaluates colour and alpha from two separate key lists, in blending and
 * in fixed mode. One table of times runs through both modes, including times outside the keys and
 * NaN. A second test covers key lists left empty.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Red at 0.2, blue at 0.8 (given out of order); alpha 1 at 0, 0 at 1.
Gradient RedToBlue(GradientMode mode) {
  // In both lists the value comes first and the time second, so {0, 1} is alpha 0 at time 1.
  return Gradient({{{0, 0, 1}, 0.8f}, {{1, 0, 0}, 0.2f}}, {{0, 1}, {1, 0}}, mode);
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsTheEndsBeyondThem) {
  struct Case {
    float time;
    Color blend, fixed;
  } cases[] = {
      {0, {1, 0, 0, 1}, {1, 0, 0, 1}},
      {0.2f, {1, 0, 0, 0.8f}, {1, 0, 0, 1}},
      {0.5f, {0.5f, 0, 0.5f, 0.5f}, {1, 0, 0, 1}},
      {0.8f, {0, 0, 1, 0.2f}, {0, 0, 1, 1}},
      {1, {0, 0, 1, 0}, {0, 0, 1, 0}},
      {7, {0, 0, 1, 0}, {0, 0, 1, 0}},
      {-3, {1, 0, 0, 1}, {1, 0, 0, 1}},
      {std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 1}, {1, 0, 0, 1}},
  };
  // At 0.5 blending gives half red and half blue, while fixed mode keeps the earlier key's red
  // until blue's own time, 0.8.
  const Gradient blend = RedToBlue(GradientMode::Blend);
  const Gradient fixed = RedToBlue(GradientMode::Fixed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    ExpectColor(blend.Evaluate(c.time), c.blend);
    ExpectColor(fixed.Evaluate(c.time), c.fixed);
  }
}

TEST(GradientTest, WithoutKeysOfAKindItIsWhiteAndOpaqueInIt) {
  ExpectColor(Gradient().Evaluate(0.4f), Color::white());
  // A colour key's own alpha does not count.
  ExpectColor(Gradient({{{0, 1, 0, 0.1f}, 0}}, {}).Evaluate(0.4f), {0, 1, 0, 1});
  ExpectColor(Gradient({}, {{0.25f, 0.5f}}).Evaluate(0.9f), {1, 1, 1, 0.25f});
}

}  // namespace
}  // namespace engine
