#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// After Linear the enumerators come in threes (In, Out, InOut) per family, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
static_assert(static_cast<int>(Ease::InOutBounce) == 30, "Evaluate relies on the In/Out/InOut layout");

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The ease-in curve of a family; Out and InOut are reflections of it. The InOut forms of Back and
// Elastic conventionally use a larger overshoot and a longer period, hence `inOut`.
float In(Family family, float t, bool inOut) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * t - 10);
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Back: {
      const float s = inOut ? kBackOvershoot * 1.525f : kBackOvershoot;
      return t * t * ((s + 1) * t - s);
    }
    case Family::Elastic: {
      const float period = inOut ? 4.5f : 3.0f;
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10 - period / 4) * 2 * kPi / period);
    }
    case Family::Bounce:
      return 1 - OutBounce(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Pinned ends: Expo and Elastic only approach them, and a NaN reads as the start.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  switch (index % 3) {
    case 0:
      return In(family, t, false);
    case 1:
      return 1 - In(family, 1 - t, false);
    default:
      return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
  }
}

}  // namespace engine
