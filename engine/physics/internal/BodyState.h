// The Bullet side of a simulated Rigidbody: its btRigidBody, the shape made from its colliders, and
// what the step needs to keep the transform and the body in agreement.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/internal/Owner.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

class Simulation;

struct BodyState {
  BodyState(Simulation& s, Rigidbody& r) : sim(s), rigidbody(r) {}
  BodyState(const BodyState&) = delete;
  BodyState& operator=(const BodyState&) = delete;

  Simulation& sim;
  Rigidbody& rigidbody;
  std::size_t index = 0;  // slot in the simulation's list
  Owner owner;
  btEmptyShape empty;  // the shape while no solid collider is attached
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> solids;    // merged into the body's shape, in child order
  std::vector<Collider*> triggers;  // objects of their own that follow the body
  Vector3 centerOfMass;             // in use, in the body's local frame
  // The transform's world pose as the layer last left it: any other value was set by code.
  Vector3 writtenPosition;
  Quaternion writtenRotation;
  std::uint64_t writtenStamp = 0;  // the transform's world stamp then: unchanged, nobody moved it
  bool followPending = false;      // a trigger moved within the body: place the triggers at the next sync
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  bool moved = false;           // kinematic: moved by MovePosition/MoveRotation in the coming step
  Vector3 angularAcceleration;  // from AddTorque(Acceleration), applied at the next step
  Vector3 preStepVelocity;      // for the relative velocity of contacts made in the step
};

}  // namespace engine::physics
