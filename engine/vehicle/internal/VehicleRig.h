// The Bullet side of a car: a btRaycastVehicle on the chassis body, its wheel rays (which skip the
// chassis and triggers) and the per-step forces the controller asks for.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/vehicle/CarTuning.h"
#include "engine/vehicle/CarWheel.h"

namespace engine {
class PhysicsWorld;
}

namespace engine::vehicle {

/// One of its PhysicsWorld's actions from construction to destruction (or to the world's end).
class VehicleRig {
 public:
  /// `centerOfMass` is the body's centre of mass in the car object's local space: wheel positions are
  /// given relative to the object and Bullet wants them relative to the body.
  VehicleRig(PhysicsWorld& world, btRigidBody& chassis, const std::vector<CarWheel>& wheels, float radius,
             Vector3 centerOfMass, const CarTuning& tuning);
  ~VehicleRig();
  VehicleRig(const VehicleRig&) = delete;
  VehicleRig& operator=(const VehicleRig&) = delete;

  btRigidBody& chassis() const { return chassis_; }
  PhysicsWorld& world() const { return world_; }
  int wheelCount() const { return vehicle_->getNumWheels(); }
  const btWheelInfo& wheel(int i) const { return vehicle_->getWheelInfo(i); }
  bool grounded(int i) const { return wheel(i).m_raycastInfo.m_isInContact; }

  /// Suspension and tyre figures from the tuning; `gripScale` scales every tyre (damage, landings),
  /// `rearGripShare` the rear ones on top.
  void ApplyTuning(const CarTuning& tuning, float gripScale, float rearGripShare);
  /// Steering angle in degrees, positive to the right.
  void Steer(int i, float degrees);
  void Drive(int i, float newtons);
  /// Brake force at the contact, newtons.
  void Brake(int i, float newtons, float dt);
  /// Counters the body roll across each axle, from the last step's suspension lengths.
  void ApplyAntiRoll(float stiffness);
  /// Wheel centre in the car object's local space, with the suspension as the last step left it.
  Vector3 WheelCentre(int i) const;
  /// Drops the suspension state, forces and steering (after a teleport).
  void Reset();

 private:
  class Raycaster;
  class Action;

  PhysicsWorld& world_;
  btRigidBody& chassis_;
  Vector3 centerOfMass_;
  std::vector<CarWheel> wheels_;
  std::unique_ptr<Raycaster> raycaster_;
  btRaycastVehicle::btVehicleTuning vehicleTuning_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  std::unique_ptr<Action> action_;
};

}  // namespace engine::vehicle
