// Where a ray met a collider. The collider pointer is valid until that collider is destroyed; keep a
// Ref<Collider> to hold on to it across frames.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct RaycastHit {
  Vector3 point;
  /// Surface normal at `point`, facing the ray's origin side.
  Vector3 normal;
  /// From the ray's origin to `point`, in metres.
  float distance = 0;
  Collider* collider = nullptr;
};

}  // namespace engine
