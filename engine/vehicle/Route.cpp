/*
 * Answers path queries from the child transforms' current positions, keeping no copy of them.
 * NextWaypoint decides how an index advances, and PointAhead walks the route by it. ClosestPoint
 * and PointAhead both project positions onto segments through ClosestOnSegment.
 */
#include "engine/vehicle/Route.h"

#include <algorithm>

#include "engine/object/Transform.h"

namespace engine {
namespace {

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  Vector3 ab = b - a;
  float len2 = ab.sqrMagnitude();
  // Coinciding waypoints would make the division below 0/0, so a segment this short counts as its
  // start point.
  if (len2 < 1e-8f) return a;
  float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

}  // namespace

std::vector<Transform*> Route::waypoints() const {
  std::vector<Transform*> points;
  Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) points.push_back(&t.GetChild(i));
  return points;
}

int Route::waypointCount() const {
  return transform().childCount();
}

std::uint64_t Route::shapeStamp() const {
  const Transform& holder = transform();
  return std::max(holder.worldStamp(), holder.childrenStamp());
}

float Route::SpeedLimit(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < speedLimits.size()
             ? speedLimits[static_cast<std::size_t>(index)]
             : 0;
}

Vector3 Route::WaypointPosition(int index) const {
  return transform().GetChild(index).position();
}

int Route::NextWaypoint(int index) const {
  int n = waypointCount();
  if (n == 0) return 0;
  if (looped) return (index + 1) % n;
  return std::min(index + 1, n - 1);
}

std::optional<int> Route::ClosestIndex(Vector3 position) const {
  std::optional<int> best;
  float bestDistance = 0;
  for (int i = 0; i < waypointCount(); ++i) {
    float d = (WaypointPosition(i) - position).sqrMagnitude();
    // The strict comparison keeps the lowest index on a tie.
    if (!best || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

Vector3 Route::ClosestPoint(Vector3 position) const {
  const int n = waypointCount();
  if (n == 0) return position;
  Vector3 best = WaypointPosition(0);
  // Four waypoints give 3 segments when open; looped, a fourth runs from index 3 to (3 + 1) % 4 =
  // 0. A single waypoint has none and is itself the answer.
  int segments = looped && n > 1 ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    Vector3 c = ClosestOnSegment(WaypointPosition(i), WaypointPosition((i + 1) % n), position);
    if ((c - position).sqrMagnitude() < (best - position).sqrMagnitude()) best = c;
  }
  return best;
}

Vector3 Route::PointAhead(int towards, Vector3 from, float distance) const {
  const int n = waypointCount();
  if (n == 0) return from;
  towards = std::clamp(towards, 0, n - 1);
  // On an open route waypoint 0 is its own predecessor, so the walk starts at that waypoint, not
  // at `from`.
  int previous = towards > 0 ? towards - 1 : (looped ? n - 1 : 0);
  Vector3 at = ClosestOnSegment(WaypointPosition(previous), WaypointPosition(towards), from);
  // Bounded by one lap, so a looped route with a long look-ahead cannot spin here.
  for (int steps = 0; steps <= n; ++steps) {
    Vector3 end = WaypointPosition(towards);
    float left = Vector3::Distance(at, end);
    // With 15 m to go and 10 m left on this leg, the walk moves to the waypoint and spends the
    // other 5 m on the next leg.
    if (distance <= left) return at + (end - at) * (left > 0 ? distance / left : 0);
    distance -= left;
    at = end;
    int next = NextWaypoint(towards);
    if (next == towards) break;
    towards = next;
  }
  return at;
}

}  // namespace engine
