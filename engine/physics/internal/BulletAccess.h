// The way into Bullet for engine modules built on the physics layer (the vehicle module). Include it
// only from .cpp files of engine/physics and engine/vehicle, never from a public header.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {
class Collider;
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

btDiscreteDynamicsWorld& BulletWorld(PhysicsWorld& world);
/// The body of a simulated Rigidbody, or nullptr while it is not simulated. It is the same object from
/// OnEnable to OnDisable: collider, mass and kinematic changes rebuild it in place.
btRigidBody* BulletBody(const Rigidbody& rigidbody);
/// The collider a Bullet result belongs to. `childIndex` is the compound child index Bullet reports
/// with the hit (m_index0/1 of a manifold point, the triangle index of a ray's local shape info); it
/// is ignored for single shapes. nullptr for objects the physics layer did not make.
Collider* ColliderOf(const btCollisionObject& object, int childIndex);

}  // namespace engine::physics
