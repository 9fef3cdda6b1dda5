// The Bullet side of a registered collider: its shape, the body it is attached to (or its own static
// or trigger object), and the placement it was last synchronised with.
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/Owner.h"
#include "engine/physics/internal/Shape.h"

namespace engine {
class Transform;
}

namespace engine::physics {

struct ColliderState {
  ColliderState(Simulation& s, Collider& c);
  ColliderState(const ColliderState&) = delete;
  ColliderState& operator=(const ColliderState&) = delete;

  Simulation& sim;
  Collider& collider;
  std::size_t index = 0;                      // slot in the simulation's list
  std::unique_ptr<Shape> shape;               // null: nothing to collide with (an empty mesh)
  BodyState* body = nullptr;                  // attached body; null: static
  std::unique_ptr<btCollisionObject> object;  // own object: static colliders and triggers
  Owner owner;
  std::vector<int> ancestry;  // instance ids of the parents, nearest first, to notice re-parenting
  Vector3 scale;              // the lossy scale the shape was built at
  // Placement last synchronised: the world pose when static, else the pose in the body's frame.
  Vector3 position;
  Quaternion rotation;
  const Transform& transform;  // the collider's, read every step
  std::uint64_t stamp = 0;     // its world stamp when last synchronised: unchanged, nothing moved
};

}  // namespace engine::physics
