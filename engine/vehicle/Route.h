// A path for cars to follow: the object's child transforms, in sibling order, are its waypoints;
// open (first to last) or looped.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class Transform;

/// Waypoints are read from the children each call, so moving or adding one takes effect at once.
class Route final : public Component {
 public:
  /// Looped routes join the last waypoint back to the first.
  bool looped = false;
  /// The fastest (km/h) a RouteFollower drives from each waypoint to the next, by index, braking in time
  /// to reach it; 0 or none: no limit of its own.
  std::vector<float> speedLimits;

  std::vector<Transform*> waypoints() const;
  int waypointCount() const;
  /// Grows whenever a waypoint may have moved (itself or with the route) or waypoints were added, removed
  /// or reordered; equal values mean the same waypoints where they were.
  std::uint64_t shapeStamp() const;
  /// speedLimits[index], or 0.
  float SpeedLimit(int index) const;
  /// Where waypoint `index` (0 ≤ index < waypointCount()) is now.
  Vector3 WaypointPosition(int index) const;
  /// The waypoint after `index`: wraps on a looped route; on an open one the last is its own next.
  int NextWaypoint(int index) const;
  /// The waypoint nearest to `position`; none on an empty route.
  std::optional<int> ClosestIndex(Vector3 position) const;
  /// The nearest point of the route's segments; `position` itself on an empty route.
  Vector3 ClosestPoint(Vector3 position) const;
  /// Walks `distance` metres along the route from the projection of `from` onto the segment that ends
  /// at waypoint `towards`; stops at the end of an open route.
  Vector3 PointAhead(int towards, Vector3 from, float distance) const;
};

}  // namespace engine
