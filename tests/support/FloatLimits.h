// The float values that bad input turns into, for tests that feed them to readers and setters.
#pragma once

#include <limits>

namespace testing_support {

inline constexpr float kInf = std::numeric_limits<float>::infinity();
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace testing_support
