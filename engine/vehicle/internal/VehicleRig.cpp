#include "engine/vehicle/internal/VehicleRig.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletAccess.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/RayTest.h"

namespace engine::vehicle {
namespace {

const btVector3 kWheelDirection(0, -1, 0);
const btVector3 kWheelAxle(-1, 0, 0);
// Bullet's own stability aid: side impulses act this share of the way up from the contact to the
// centre of mass, so cornering rolls the body less.
constexpr float kRollInfluence = 0.25f;

}  // namespace

/// Stock rays would hit the chassis from inside and stop on trigger volumes.
class VehicleRig::Raycaster final : public btVehicleRaycaster {
 public:
  Raycaster(btDynamicsWorld& world, const btCollisionObject& self) : world_(world), self_(self) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Callback final : btCollisionWorld::ClosestRayResultCallback {
      Callback(const btVector3& a, const btVector3& b, const btCollisionObject& s)
          : ClosestRayResultCallback(a, b), self(&s) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self && object->hasContactResponse() &&
               ClosestRayResultCallback::needsCollision(proxy);
      }
      const btCollisionObject* self;
    } callback(from, to, self_);
    callback.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    // For shapes other than boxes: the default convex cast misses by centimetres on large shapes.
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    callback.m_collisionFilterMask = btBroadphaseProxy::AllFilter & ~btBroadphaseProxy::SensorTrigger;
    physics::RayTest(world_, from, to, callback);
    if (!callback.hasHit()) return nullptr;
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    result.m_distFraction = callback.m_closestHitFraction;
    // The vehicle only tests the pointer for null (it treats every ground as fixed).
    return const_cast<btCollisionObject*>(callback.m_collisionObject);
  }

 private:
  btDynamicsWorld& world_;
  const btCollisionObject& self_;
};

/// Bullet runs every action every step: a chassis asleep keeps its wheels as they rested, unrayed.
class VehicleRig::Action final : public btActionInterface {
 public:
  explicit Action(btRaycastVehicle& vehicle) : vehicle_(vehicle) {}
  void updateAction(btCollisionWorld* world, btScalar dt) override {
    if (vehicle_.getRigidBody()->isActive()) vehicle_.updateAction(world, dt);
  }
  void debugDraw(btIDebugDraw* drawer) override { vehicle_.debugDraw(drawer); }

 private:
  btRaycastVehicle& vehicle_;
};

VehicleRig::VehicleRig(PhysicsWorld& world, btRigidBody& chassis, const std::vector<CarWheel>& wheels,
                       float radius, Vector3 centerOfMass, const CarTuning& tuning)
    : world_(world), chassis_(chassis), centerOfMass_(centerOfMass), wheels_(wheels) {
  btDiscreteDynamicsWorld& bullet = physics::BulletWorld(world);
  raycaster_ = std::make_unique<Raycaster>(bullet, chassis);
  vehicle_ = std::make_unique<btRaycastVehicle>(vehicleTuning_, &chassis, raycaster_.get());
  vehicle_->setCoordinateSystem(0, 1, 2);
  // Connection points are set by ApplyTuning, from the rest length.
  for (const CarWheel& w : wheels_) {
    vehicle_->addWheel(btVector3(0, 0, 0), kWheelDirection, kWheelAxle, tuning.suspensionRestLength, radius,
                       vehicleTuning_, w.steers);
  }
  ApplyTuning(tuning, 1, tuning.rearGripShare);
  action_ = std::make_unique<Action>(*vehicle_);
  bullet.addAction(action_.get());
}

VehicleRig::~VehicleRig() {
  // At shutdown the physics world goes before the objects, taking its action list with it.
  if (PhysicsWorld::current() == &world_) physics::BulletWorld(world_).removeAction(action_.get());
}

void VehicleRig::ApplyTuning(const CarTuning& tuning, float gripScale, float rearGripShare) {
  const float n = static_cast<float>(std::max<std::size_t>(wheels_.size(), 1));
  const float omega = 2 * std::numbers::pi_v<float> * tuning.suspensionFrequency;
  // Bullet's suspension force per wheel is (k·compression − c·velocity)·chassis mass, so the whole
  // car springs at ω² = n·k and is critically damped at c = 2ω/n.
  const float stiffness = omega * omega / n;
  const float critical = 2 * omega / n;
  const float mass = chassis_.getInvMass() > 0 ? 1 / chassis_.getInvMass() : 1;
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    btWheelInfo& w = vehicle_->getWheelInfo(i);
    const CarWheel& wheel = wheels_[static_cast<std::size_t>(i)];
    w.m_chassisConnectionPointCS =
        physics::ToBullet(wheel.position - centerOfMass_) + btVector3(0, tuning.suspensionRestLength, 0);
    w.m_suspensionRestLength1 = tuning.suspensionRestLength;
    w.m_maxSuspensionTravelCm = tuning.suspensionTravel * 100;
    w.m_suspensionStiffness = stiffness;
    w.m_wheelsDampingCompression = tuning.compressionDamping * critical;
    w.m_wheelsDampingRelaxation = tuning.reboundDamping * critical;
    // Enough for a landing of several g without bottoming out.
    w.m_maxSuspensionForce = mass * 9.81f * 8;
    w.m_rollInfluence = kRollInfluence;
    float share = wheel.rear ? rearGripShare : 1;
    w.m_frictionSlip = tuning.grip * gripScale * share;
  }
}

void VehicleRig::Steer(int i, float degrees) {
  // Bullet turns the wheel about its downward suspension direction, which with our axle is rightward.
  vehicle_->setSteeringValue(degrees * std::numbers::pi_v<float> / 180, i);
}

void VehicleRig::Drive(int i, float newtons) {
  vehicle_->applyEngineForce(newtons, i);
}

void VehicleRig::Brake(int i, float newtons, float dt) {
  // Bullet's brake is the largest rolling impulse a wheel may take in one step.
  vehicle_->setBrake(newtons * dt, i);
}

void VehicleRig::ApplyAntiRoll(float stiffness) {
  const btTransform& xf = chassis_.getCenterOfMassTransform();
  const btVector3 up = xf.getBasis().getColumn(1);
  // Wheels pair across an axle by matching forward positions.
  for (std::size_t a = 0; a < wheels_.size(); ++a) {
    for (std::size_t b = a + 1; b < wheels_.size(); ++b) {
      if (std::abs(wheels_[a].position.z - wheels_[b].position.z) > 0.05f) continue;
      const btWheelInfo& wa = vehicle_->getWheelInfo(static_cast<int>(a));
      const btWheelInfo& wb = vehicle_->getWheelInfo(static_cast<int>(b));
      if (!wa.m_raycastInfo.m_isInContact && !wb.m_raycastInfo.m_isInContact) continue;
      // Longer suspension is the lighter side: push it down and the other up.
      float diff = wa.m_raycastInfo.m_suspensionLength - wb.m_raycastInfo.m_suspensionLength;
      btVector3 force = up * (diff * stiffness);
      btVector3 pa = xf.getBasis() * wa.m_chassisConnectionPointCS;
      btVector3 pb = xf.getBasis() * wb.m_chassisConnectionPointCS;
      if (wa.m_raycastInfo.m_isInContact) chassis_.applyForce(-force, pa);
      if (wb.m_raycastInfo.m_isInContact) chassis_.applyForce(force, pb);
    }
  }
}

Vector3 VehicleRig::WheelCentre(int i) const {
  const btWheelInfo& w = vehicle_->getWheelInfo(i);
  btVector3 c = w.m_chassisConnectionPointCS + kWheelDirection * w.m_raycastInfo.m_suspensionLength;
  return physics::FromBullet(c) + centerOfMass_;
}

void VehicleRig::Reset() {
  vehicle_->resetSuspension();
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    btWheelInfo& w = vehicle_->getWheelInfo(i);
    w.m_raycastInfo.m_isInContact = false;
    w.m_rotation = 0;
    w.m_deltaRotation = 0;
    vehicle_->applyEngineForce(0, i);
    vehicle_->setBrake(0, i);
    vehicle_->setSteeringValue(0, i);
  }
}

}  // namespace engine::vehicle
