// Seeded pseudo-random numbers (PCG32). The same seed gives the same sequence on every machine, so
// headless runs are reproducible; `--seed` sets it.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  /// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  /// Float in [0, 1].
  static float value();
  static std::uint32_t NextUInt();
};

}  // namespace engine
