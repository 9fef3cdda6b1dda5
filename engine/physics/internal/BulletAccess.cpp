/*
 * Finds the Bullet objects behind the engine's physics types, and the collider behind a Bullet
 * result.
 */
#include "engine/physics/internal/BulletAccess.h"

#include <cstddef>

#include "engine/physics/internal/Simulation.h"

namespace engine::physics {

btDiscreteDynamicsWorld& BulletWorld(PhysicsWorld& world) {
  return Simulation::Of(world).world();
}

btRigidBody* BulletBody(const Rigidbody& rigidbody) {
  const BodyState* state = Simulation::StateOf(rigidbody);
  return state ? state->body.get() : nullptr;
}

Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
  const Owner* owner = Owner::Of(object);
  if (!owner) return nullptr;
  if (owner->collider) return owner->collider;
  const std::vector<Collider*>& solids = owner->body->solids;
  // A lone solid needs no index, so -1 works here. With several, the index must match the order of
  // `solids`, and one out of range gives nullptr.
  if (solids.size() == 1) return solids.front();
  bool valid = childIndex >= 0 && static_cast<std::size_t>(childIndex) < solids.size();
  return valid ? solids[static_cast<std::size_t>(childIndex)] : nullptr;
}

}  // namespace engine::physics
