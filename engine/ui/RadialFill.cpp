#include "engine/ui/RadialFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace engine::ui {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

struct Sweep {
  Vector2 centre;
  float start;  // degrees, counter-clockwise from +x
  float range;  // the whole method's sweep in degrees
};

Sweep SweepOf(FillMethod method, int origin) {
  origin = origin >= 0 && origin <= 3 ? origin : 0;
  switch (method) {
    case FillMethod::Radial90: {
      // Lower-left, upper-left, upper-right, lower-right corner; the rectangle lies counter-clockwise
      // from `start` over 90 degrees.
      static constexpr std::array<std::pair<Vector2, float>, 4> corners{
          {{{0, 0}, 0}, {{0, 1}, 270}, {{1, 1}, 180}, {{1, 0}, 90}}};
      return {corners[origin].first, corners[origin].second, 90};
    }
    case FillMethod::Radial180: {
      // Bottom, left, top, right edge.
      static constexpr std::array<std::pair<Vector2, float>, 4> edges{
          {{{0.5f, 0}, 0}, {{0, 0.5f}, 270}, {{0.5f, 1}, 180}, {{1, 0.5f}, 90}}};
      return {edges[origin].first, edges[origin].second, 180};
    }
    default: {
      // Starts towards the bottom, right, top or left edge.
      static constexpr std::array<float, 4> starts{270, 0, 90, 180};
      return {{0.5f, 0.5f}, starts[origin], 360};
    }
  }
}

/// Where the ray from `from` (inside the unit square or on its edge) at `degrees` leaves the square.
Vector2 Rim(Vector2 from, float degrees) {
  const Vector2 d{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
  float t = std::numeric_limits<float>::infinity();
  // Components this small run along an edge; they never bound the ray.
  if (std::abs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? 1 : 0) - from.x) / d.x);
  if (std::abs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? 1 : 0) - from.y) / d.y);
  return {std::clamp(from.x + d.x * t, 0.0f, 1.0f), std::clamp(from.y + d.y * t, 0.0f, 1.0f)};
}

/// `degrees` in [0, 360).
float Wrapped(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

std::vector<Vector2> RadialFan(FillMethod method, int origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (method == FillMethod::Horizontal || method == FillMethod::Vertical || amount <= 0) return {};
  const Sweep sweep = SweepOf(method, origin);
  // Clockwise runs from the far end of the range back towards its start.
  const float direction = clockwise ? -1.0f : 1.0f;
  const float from = clockwise ? sweep.start + sweep.range : sweep.start;
  const float length = sweep.range * amount;

  std::vector<std::pair<float, Vector2>> corners;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    const Vector2 towards = corner - sweep.centre;
    if (towards.sqrMagnitude() < 1e-12f) continue;
    const float along = Wrapped((std::atan2(towards.y, towards.x) / kDegrees - from) * direction);
    if (along > 0 && along < length) corners.emplace_back(along, corner);
  }
  std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });

  std::vector<Vector2> fan{sweep.centre, Rim(sweep.centre, from)};
  for (const auto& [along, corner] : corners) fan.push_back(corner);
  fan.push_back(Rim(sweep.centre, from + direction * length));
  return fan;
}

}  // namespace engine::ui
