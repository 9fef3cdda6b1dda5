/*
 * A single process-wide generator feeds the integer and float functions alike, so they share one
 * sequence and an extra draw anywhere shifts the results after it. Until InitState is called, the
 * sequence starts from fixed built-in values.
 */
#include "engine/app/Random.h"

namespace engine {
namespace {

struct Pcg32 {
  std::uint64_t state = 0x853c49e6748fea9bULL;
  std::uint64_t inc = 0xda3e39cb94b95bdbULL;

  std::uint32_t Next() {
    std::uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // When rot is 0 the mask makes the left shift 0 too; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
  }
};

Pcg32& generator() {
  static Pcg32 g;
  return g;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
  Pcg32& g = generator();
  g.state = 0;
  // The increment must be odd for the generator to reach its full period.
  g.inc = (seed << 1u) | 1u;
  g.Next();
  g.state += seed;
  g.Next();
}

std::uint32_t Random::NextUInt() {
  return generator().Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Subtracted in 64 bits because the span from INT_MIN to INT_MAX does not fit an int. For
  // Range(0, 10), a draw of 2^31 gives offset 5.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps 32 random bits onto the span without a platform-dependent distribution.
  auto offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32u;
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(offset));
}

float Random::value() {
  // 24 bits fit a float exactly, and dividing by 2^24 − 1 lets the largest draw reach exactly 1.
  return static_cast<float>(NextUInt() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
