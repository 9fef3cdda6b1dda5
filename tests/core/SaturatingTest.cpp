// Saturating arithmetic: exact inside the range, held at the limit the true result passes.
#include "core/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Base {
namespace {

using I32 = std::numeric_limits<std::int32_t>;
using I64 = std::numeric_limits<std::int64_t>;

TEST(SaturatingTest, IntegerOperationsStopAtTheLimits) {
  struct Case {
    const char* name;
    std::int32_t result;
    std::int32_t expected;
  };
  // Opposite limits can meet in range: max plus min is 2147483647 - 2147483648 = -1 and must not
  // be clamped. Negating min gives 2147483648, one above max, so both 0 - min and min * -1 stop at
  // max.
  const Case cases[] = {
      {"add in range", Saturating::Add(40, -50), -10},
      {"add past max", Saturating::Add(I32::max() - 5, 999999), I32::max()},
      {"add past min", Saturating::Add(I32::min(), -1), I32::min()},
      {"add max to min", Saturating::Add(I32::max(), I32::min()), -1},
      {"sub in range", Saturating::Sub(70, 100), -30},
      {"sub min from max", Saturating::Sub(I32::max(), I32::min()), I32::max()},
      {"sub max from min", Saturating::Sub(I32::min(), I32::max()), I32::min()},
      {"sub min from 0", Saturating::Sub(0, I32::min()), I32::max()},
      {"mul in range", Saturating::Mul(-7, 6), -42},
      {"mul past max", Saturating::Mul(I32::max(), 2), I32::max()},
      {"mul of two negatives", Saturating::Mul(I32::min(), -1), I32::max()},
      {"mul past min", Saturating::Mul(I32::min(), 3), I32::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
  EXPECT_EQ(Saturating::Add(I64::max(), std::int64_t{1}), I64::max());
  // The true result lies below the smallest 64-bit value, so it is held at min instead of wrapping
  // to a large positive number.
  EXPECT_EQ(Saturating::Sub(I64::min(), std::int64_t{621'355'968'000'000'000}), I64::min());
}

TEST(SaturatingTest, CastTruncatesAndHoldsHostileFloatsToTheRange) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  // Converting NaN or an out-of-range value straight to an integer is undefined in C++, so Cast
  // has to sort these out first. NaN becomes 0; 2147483648.0 is 2^31, one above max, and is held
  // at max.
  const Case cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), I32::max()},
      {-std::numeric_limits<double>::infinity(), I32::min()},
      {2147483647.0, I32::max()},
      {2147483648.0, I32::max()},
      {-2147483648.0, I32::min()},
      {-2147483649.5, I32::min()},
      {1e300, I32::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(Saturating::Cast<std::int32_t>(c.value), c.expected) << c.value;
  // A float cannot hold the largest int32: the last float below 2^31 is exact, 2^31 itself saturates.
  EXPECT_EQ(Saturating::Cast<std::int32_t>(2147483520.0f), 2147483520);
  // Max converted to float rounds up to 2^31, so a test for greater than max, done in float, would
  // miss this value.
  EXPECT_EQ(Saturating::Cast<std::int32_t>(2147483648.0f), I32::max());
  EXPECT_EQ(Saturating::Cast<std::int32_t>(std::numeric_limits<float>::quiet_NaN()), 0);
  // The largest int64 is about 9.22e18, so 9.3e18 lies just above it.
  EXPECT_EQ(Saturating::Cast<std::int64_t>(9.3e18), I64::max());
}

}  // namespace
}  // namespace Base
