/*
 * Finds the keys on either side of a time and blends their values linearly.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Written as a negation so that a NaN time also returns the first value.
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Picks the first key strictly later than `time`, so the divisor below is never zero.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

}  // namespace engine
