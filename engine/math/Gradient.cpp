/*
 * Sorts both key lists once, at construction, and then answers each Evaluate by binary search, so
 * evaluation relies on the lists staying sorted by time. Colour and alpha go through the same
 * sampling template separately, each with its own way to read and blend a key, and are joined in
 * the returned colour.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Stable, so keys with equal times keep their given order; at exactly that time the last of them
  // wins.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The value of `keys` (sorted) at `time`, read through `value` and mixed through `lerp`.
template <class Key, class Value, class Lerp>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value value, Lerp lerp) {
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  if (after == keys.begin()) return value(keys.front());
  if (after == keys.end()) return value(keys.back());
  const Key& before = *std::prev(after);
  if (mode == GradientMode::Fixed) return value(before);
  const float span = after->time - before.time;
  // Keys at 0.2 and 0.6 sampled at 0.3 give 0.1 / 0.4 = 0.25.
  return lerp(value(before), value(*after), span > 0 ? (time - before.time) / span : 0.0f);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode gradientMode)
    : mode(gradientMode), colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
  SortByTime(colorKeys_);
  SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
  // NaN is replaced first because clamp would let it through.
  time = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
  Color color = Color::white();
  if (!colorKeys_.empty()) {
    color = Sample(
        colorKeys_, time, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
  }
  color.a = 1;
  if (!alphaKeys_.empty()) {
    color.a = Sample(
        alphaKeys_, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
  }
  return color;
}

}  // namespace engine
