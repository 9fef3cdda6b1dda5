/*
 * Moves a value along a smooth curve at a nearly even speed. Begin reads the start, lists the
 * points and sums up the length reached at each; Seek turns eased time into a distance, finds its
 * segment and hands the point to the setter. Begin has to run first, as both tables are empty
 * until then.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Enough to even out the speed between segments; the curve itself is exact.
constexpr int kLengthSamples = 16;

// Runs from p1 at u = 0 to p2 at u = 1; p0 and p3 only shape the tangents.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
  const float u2 = u * u;
  const float u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

}  // namespace

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> waypoints, float duration)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)) {}

void PathTween::Begin() {
  const Vector3 start = getter_();
  points_.assign(1, start);
  for (Vector3 w : waypoints_) points_.push_back(relative() ? start + w : w);
  lengths_.assign(1, 0.0f);
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    float length = 0;
    Vector3 previous = points_[i];
    for (int s = 1; s <= kLengthSamples; ++s) {
      const Vector3 p = SegmentAt(i, static_cast<float>(s) / kLengthSamples);
      length += Vector3::Distance(previous, p);
      previous = p;
    }
    lengths_.push_back(lengths_.back() + length);
  }
}

void PathTween::Seek(std::int64_t ticks, int loop) {
  Vector3 p = PointAt(Eased(ticks));
  // Each loop shifts the path by its end minus its start: from 0 to 10, loop 2 adds 20.
  if (loopType() == LoopType::Incremental) p += (points_.back() - points_.front()) * static_cast<float>(loop);
  setter_(p);
}

Vector3 PathTween::PointAt(float t) const {
  if (t <= 0) return points_.front();
  // A path of zero length must stop here, or the search below would run past the last segment.
  if (t >= 1 || lengths_.back() <= 0) return points_.back();
  const float along = t * lengths_.back();
  // lengths_ starts at 0 and along < its last entry, so the segment index is in range.
  const auto next = std::upper_bound(lengths_.begin(), lengths_.end(), along);
  // With lengths 0, 4, 10 and t = 0.7, along is 7: segment 1, at 3 / 6 = 0.5.
  const auto i = static_cast<std::size_t>(next - lengths_.begin() - 1);
  const float segment = lengths_[i + 1] - lengths_[i];
  return SegmentAt(i, segment > 0 ? (along - lengths_[i]) / segment : 0);
}

Vector3 PathTween::SegmentAt(std::size_t i, float u) const {
  // The ends repeat their point as the missing neighbour.
  const std::size_t last = points_.size() - 1;
  return CatmullRom(points_[i == 0 ? 0 : i - 1], points_[i], points_[i + 1], points_[std::min(i + 2, last)],
                    u);
}

}  // namespace engine
