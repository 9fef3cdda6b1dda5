// The guards of stored settings: a guarded read replaces an unusable stored value and keeps the
// replacement, a guarded write refuses one. NaN and infinities are unusable wherever a guard stands, since
// NaN passes every "<= 0" test and an infinity every lower bound.
#pragma once

#include <cmath>
#include <type_traits>

namespace Base::ValueGuard {

/// Any integer; a float that is neither NaN nor an infinity.
template <class T>
bool Finite(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::isfinite(value);
  } else {
    return true;
  }
}

/// Answers `stored`, first replacing it by `replacement` when it is not finite or `outOfRange` says so.
template <class T, class Pred>
T Repaired(T& stored, Pred outOfRange, T replacement) {
  if (!Finite(stored) || outOfRange(stored)) stored = replacement;
  return stored;
}

/// Stores `value` only when it is finite and above 0.
template <class T>
void StorePositive(T& stored, T value) {
  if (Finite(value) && value > 0) stored = value;
}

inline constexpr auto kNegative = [](auto v) { return v < 0; };
inline constexpr auto kNotPositive = [](auto v) { return v <= 0; };
inline constexpr auto kNotNegative = [](auto v) { return v >= 0; };

}  // namespace Base::ValueGuard
