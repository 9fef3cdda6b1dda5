// Integer arithmetic that stops at the type's limits instead of overflowing. Balances, counters and
// levels come from saves, preferences and debug shortcuts that may hold any value of their type, and one
// more coin on top of the largest balance must answer the largest balance, not undefined behaviour.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Base::Saturating {

template <std::signed_integral T>
constexpr T Add(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T Sub(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T Mul(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// `value` truncated toward zero and held to T's range; NaN answers 0.
template <std::signed_integral T, std::floating_point F>
T Cast(F value) {
  if (std::isnan(value)) return 0;
  // -min is a power of two, exact in any float type; the largest T may not be.
  constexpr F kLowest = static_cast<F>(std::numeric_limits<T>::min());
  if (value >= -kLowest) return std::numeric_limits<T>::max();
  if (value <= kLowest) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

}  // namespace Base::Saturating
