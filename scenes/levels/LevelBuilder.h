// Turns a level file into the objects of a level scene: ground, sky and scenery, the track, and — for
// a level with a finish line — the level manager with its save points, finish, route, out-of-level
// volumes, pick-ups, props, car and character slots and camera volumes.
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/Route.h"
#include "scenes/levels/LevelFile.h"

namespace scenes {

/// What a scene assembled around a level may want to reach.
struct BuiltLevel {
  engine::Ref<engine::GameObject> root;
  /// The racing line; none in a level without one.
  engine::Ref<engine::Route> route;
  /// A car jump level's end volume at the ramp's lip.
  engine::Ref<engine::Transform> jumpEnd;
};

/// Builds `level` into the scene being built (call it from a scene builder).
BuiltLevel BuildLevel(const LevelFile& level);

}  // namespace scenes
