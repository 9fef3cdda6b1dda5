// How a tween blends and offsets each kind of value.
//
// Lerp must give exactly `a` at 0 and `b` at 1 (a completed tween shows its end value bit for bit) and
// extrapolate outside [0, 1], which overshooting eases and incremental loops use.
#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {

/// Any type with + and * float: float, Vector2, Vector3.
template <class T>
struct TweenValue {
  static T Lerp(const T& a, const T& b, float t) { return a * (1 - t) + b * t; }
  static T Add(const T& a, const T& b) { return a + b; }
};

/// Rounded to the nearest whole number: counting texts.
template <>
struct TweenValue<int> {
  static int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(a * (1.0 - t) + b * static_cast<double>(t)));
  }
  static int Add(int a, int b) { return a + b; }
};

template <>
struct TweenValue<Color> {
  static Color Lerp(const Color& a, const Color& b, float t) {
    auto mix = [t](float x, float y) { return x * (1 - t) + y * t; };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
  }
  static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

/// The shortest way round. Slerp clamps, so overshooting eases and incremental loops stop at the ends;
/// tween Euler angles to spin further.
template <>
struct TweenValue<Quaternion> {
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::Slerp(a, b, t);
  }
  /// `b` applied after `a`.
  static Quaternion Add(const Quaternion& a, const Quaternion& b) { return b * a; }
};

}  // namespace engine
