// The Bullet world behind a PhysicsWorld and the bookkeeping that keeps it in step with the components:
// which colliders belong to which body, where they sit, their layers and their contacts.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/LayerFilter.h"

namespace engine {
class PhysicsWorld;
}

namespace engine::physics {

/// Structural changes (components enabled, disabled, reshaped) apply at once; transform, hierarchy and
/// layer changes made by code are picked up by Sync() before each step.
class Simulation {
 public:
  Simulation();
  /// Takes everything out without callbacks; components still enabled are simply no longer simulated.
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  static Simulation& Of(PhysicsWorld& world);
  static BodyState* StateOf(const Rigidbody& rigidbody);
  static ColliderState* StateOf(const Collider& collider);

  btDiscreteDynamicsWorld& world() { return world_; }
  const btDiscreteDynamicsWorld& world() const { return world_; }
  const LayerFilter& layers() const { return filter_; }
  void SetLayersCollide(int a, int b, bool collide);
  void SetGravity(Vector3 gravity);

  void AddBody(Rigidbody& rigidbody);
  void RemoveBody(Rigidbody& rigidbody);
  /// Remakes a body's shape, mass properties and pose after its colliders or settings changed.
  void RebuildBody(BodyState& body);
  /// Reapplies gravity, damping and constraints.
  void ApplyMotion(BodyState& body);

  void AddCollider(Collider& collider);
  /// `announce`: the pairs it was in get their exits, delivered before this returns.
  void RemoveCollider(Collider& collider, bool announce);
  /// Builds a registered collider again: shape, attachment, own object.
  void Reattach(ColliderState& collider);

  /// Picks up what code changed since the last step: transforms, parents, scales and layers.
  void Sync();
  /// Sync, one Bullet step of `dt` (no substeps), transforms written back, contacts delivered.
  void Step(float dt);

 private:
  void Attach(ColliderState& s);
  void Detach(ColliderState& s);
  /// Where a collider sits: its world pose when static, its pose in the body's frame otherwise.
  static std::pair<Vector3, Quaternion> Placement(const ColliderState& s);
  static Vector3 AutoCenterOfMass(const BodyState& b);

  void AddObject(btCollisionObject& object, const Owner& owner);
  void RemoveObject(btCollisionObject& object);
  /// Re-adds an object so that the broadphase filters its pairs again.
  void Refilter(btCollisionObject& object);
  /// Wakes the bodies touching `object`, before it moves or goes.
  void WakeTouching(const btCollisionObject& object);

  void SyncCollider(ColliderState& s);
  void SyncBody(BodyState& b);
  void Teleport(BodyState& b, Vector3 position, Quaternion rotation);
  void WriteBack(BodyState& b);
  /// Moves the trigger colliders of a body to where the body is.
  void FollowBody(BodyState& b);

  LayerFilter filter_;  // declared before the Bullet world that calls it
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  ContactTracker contacts_;
  float dampingStep_ = 1.0f / 60.0f;  // the step the damping factors were computed for
  // Their order follows only from the order of registrations and removals, so runs repeat bit for bit.
  std::vector<std::unique_ptr<BodyState>> bodies_;
  std::vector<std::unique_ptr<ColliderState>> colliders_;
};

}  // namespace engine::physics
