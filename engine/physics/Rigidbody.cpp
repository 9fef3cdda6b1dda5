/*
 * Keeps a body's settings and passes changes on to its simulated body while there is one. A null
 * state_ means the body is not simulated: setters then only store their value, and forces and
 * moves are dropped. Mass, kinematic state, centre of mass and collision detection go through
 * Rebuild, while gravity, damping and constraints need only MotionChanged.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

using physics::FromBullet;
using physics::ToBullet;

namespace {
// Keeps the mass above zero, which Bullet takes to mean a static body.
constexpr float kMinMass = 1e-7f;
}  // namespace

Rigidbody::~Rigidbody() {
  // Only reached with a state when the component goes without OnDisable.
  if (state_) state_->sim.RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  // Without a current world the component stays unregistered and works from its stored values.
  if (PhysicsWorld* world = PhysicsWorld::current()) physics::Simulation::Of(*world).AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (state_) state_->sim.RemoveBody(*this);
}

void Rigidbody::Rebuild() {
  if (state_) state_->sim.RebuildBody(*state_);
}

void Rigidbody::MotionChanged() {
  if (state_) state_->sim.ApplyMotion(*state_);
}

void Rigidbody::SetMass(float mass) {
  mass_ = std::max(mass, kMinMass);
  Rebuild();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  Rebuild();
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (detectCollisions_ == detect) return;
  detectCollisions_ = detect;
  Rebuild();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  MotionChanged();
}

void Rigidbody::SetDrag(float drag) {
  // A negative drag would make the divisor 1 + drag·dt less than 1 and speed the body up. A drag
  // of 2 at a dt of 0.02 divides by 1.04.
  drag_ = std::max(drag, 0.0f);
  MotionChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  MotionChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  MotionChanged();
}

Vector3 Rigidbody::velocity() const {
  return state_ ? FromBullet(state_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  // Stored even for a kinematic body, whose Bullet velocity is left alone.
  velocity_ = velocity;
  if (!state_ || kinematic_) return;
  state_->body->setLinearVelocity(ToBullet(velocity));
  // Bullet does not move a sleeping body, so without this the new velocity would have no effect
  // until something else woke it.
  state_->body->activate();
}

Vector3 Rigidbody::angularVelocity() const {
  return state_ ? FromBullet(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  angularVelocity_ = velocity;
  if (!state_ || kinematic_) return;
  state_->body->setAngularVelocity(ToBullet(velocity));
  state_->body->activate();
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  // Without a body the turning part is left out.
  if (!state_) return velocity_;
  const btRigidBody& body = *state_->body;
  // Bullet wants the offset from the centre of mass in world axes and adds the cross product.
  // Turning at (0, 2, 0), a point at offset (3, 0, 0) gains (0, 0, -6).
  return FromBullet(body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

Vector3 Rigidbody::centerOfMass() const {
  return state_ ? state_->centerOfMass : centerOfMass_.value_or(Vector3{});
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  centerOfMass_ = local;
  Rebuild();
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMass_.reset();
  Rebuild();
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (state_) return FromBullet(state_->body->getCenterOfMassPosition());
  return transform().position() + transform().rotation() * centerOfMass();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Acting at the centre of mass makes the arm zero, so the body is not turned.
  AddForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (!state_ || kinematic_) return;
  btRigidBody& body = *state_->body;
  btVector3 f = ToBullet(force);
  btVector3 arm = ToBullet(position) - body.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body.applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      // Multiplying by the mass cancels Bullet's division by it: 3 m/s² on 4 kg becomes 12 N.
      body.applyForce(f * mass_, arm);
      break;
    case ForceMode::Impulse:
      body.applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      body.applyImpulse(f * mass_, arm);
      break;
  }
  body.activate();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!state_ || kinematic_) return;
  btRigidBody& body = *state_->body;
  btVector3 t = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(t);
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(t);
      break;
    case ForceMode::Acceleration:
      // The matching torque depends on the body's inertia, so the request is summed here and left
      // for the next step.
      state_->angularAcceleration += torque;
      break;
    case ForceMode::VelocityChange:
      // setAngularVelocity ignores the angular factor, so it is applied by hand: (1, 2, 3) with
      // factor (1, 0, 1) adds (1, 0, 3).
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
  body.activate();
}

void Rigidbody::MovePosition(Vector3 position) {
  // Only recorded for the next step; a second call before then replaces the first.
  if (state_) state_->movePosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  if (state_) state_->moveRotation = rotation;
}

void Rigidbody::Sleep() {
  if (!state_ || kinematic_) return;
  btRigidBody& body = *state_->body;
  // Zeroed first, or the body would carry on at its old speed when woken.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // `true` also activates kinematic bodies, which Bullet otherwise skips.
  if (state_) state_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return state_ && !state_->body->isActive();
}

}  // namespace engine
