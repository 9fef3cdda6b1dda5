/*
 * Shakes a transform by walking along a list of offsets fixed at construction. The constructor
 * draws the turning points, Begin() stores the start position and rotation, and Seek() puts the
 * offset for the current tick on top of them. Because Seek() works from the stored start and not
 * from the current value, steps don't accumulate and every loop repeats the same swings.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Random.h"

namespace engine {

ShakeTween::ShakeTween(Transform& transform, Property property, float duration, Vector3 strength, int vibrato,
                       float randomness)
    : Tween(duration), transform_(transform), property_(property) {
  // At least 2, so there is a turning point between the two zeros. A duration of 0.5 with vibrato
  // 10 gives 5 swings: four turning points with fades 0.8, 0.6, 0.4 and 0.2, then zero.
  const int swings = std::max(2, static_cast<int>(std::lround(duration * static_cast<float>(vibrato))));
  const float turn = std::clamp(randomness, 0.0f, 180.0f);
  Vector3 direction =
      Quaternion::Euler(Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), 0) * Vector3::forward();
  offsets_.push_back(Vector3::zero());
  for (int i = 1; i < swings; ++i) {
    const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
    offsets_.push_back(Vector3::Scale(direction, strength) * fade);
    // Each swing heads back the opposite way, turned by up to `turn` degrees about two axes; with
    // 0 the shake stays on one line.
    direction = Quaternion::Euler(Random::Range(-turn, turn), Random::Range(-turn, turn), 0) * -direction;
  }
  offsets_.push_back(Vector3::zero());
}

void ShakeTween::Begin() {
  if (Transform* t = transform_.get()) {
    startPosition_ = t->localPosition();
    startRotation_ = t->localRotation();
  }
}

void ShakeTween::Seek(std::int64_t ticks, int /*loop*/) {
  Transform* t = transform_.get();
  if (!t) return;
  const float segments = static_cast<float>(offsets_.size() - 1);
  const float at = std::clamp(Eased(ticks) * segments, 0.0f, segments);
  // Stops one short of the last entry so that i + 1 exists. With 5 segments, an eased 0.5 gives
  // 2.5, halfway from offset 2 to offset 3; an eased 1 gives i = 4 and a blend of 1.
  const auto i = std::min(static_cast<std::size_t>(at), offsets_.size() - 2);
  // At the end this is the last offset minus itself: exactly zero, so the start value comes back.
  const Vector3 offset = Vector3::Lerp(offsets_[i], offsets_[i + 1], at - static_cast<float>(i));
  if (property_ == Property::Position) {
    t->SetLocalPosition(startPosition_ + offset);
  } else {
    t->SetLocalRotation(startRotation_ * Quaternion::Euler(offset));
  }
}

}  // namespace engine
