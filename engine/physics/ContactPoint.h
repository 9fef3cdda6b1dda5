// One point where two colliders touch, seen from one of them ("this").
#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct ContactPoint {
  Vector3 point;
  /// Unit normal pointing from the other collider towards this one.
  Vector3 normal;
  /// Signed distance between the surfaces: negative while they overlap.
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace engine
