// A tween along a Catmull-Rom curve from the value read when it starts through every waypoint.
//
// Time is shared between the segments by their length, so the speed is nearly even along the whole
// path (camera paths).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class PathTween final : public Tween {
 public:
  PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            std::vector<Vector3> waypoints, float duration);

 private:
  void Begin() override;
  void Seek(std::int64_t ticks, int loop) override;
  /// The point `t` of the way along the whole path, `t` clamped to [0, 1].
  Vector3 PointAt(float t) const;
  /// The point `u` of the way from points_[i] to points_[i + 1].
  Vector3 SegmentAt(std::size_t i, float u) const;

  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  std::vector<Vector3> waypoints_;
  std::vector<Vector3> points_;  // the start, then the waypoints
  std::vector<float> lengths_;   // length of the path up to each point
};

}  // namespace engine
