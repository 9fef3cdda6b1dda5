#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

Collider::~Collider() {
  // Only reached with a state when the component goes without OnDisable; nobody is told then.
  if (state_) state_->sim.RemoveCollider(*this, /*announce=*/false);
}

Rigidbody* Collider::attachedRigidbody() const {
  return state_ && state_->body ? &state_->body->rigidbody : nullptr;
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) physics::Simulation::Of(*world).AddCollider(*this);
}

void Collider::OnDisable() {
  if (state_) state_->sim.RemoveCollider(*this, /*announce=*/true);
}

void Collider::ShapeChanged() {
  if (state_) state_->sim.Reattach(*state_);
}

}  // namespace engine
