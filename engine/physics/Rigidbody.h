// A body the simulation moves: mass, velocities and forces (metres, kilograms, seconds, radians), carrying
// the colliders on its object and on descendants without a body of their own.
#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"

namespace engine {

namespace physics {
class Simulation;
struct BodyState;
}  // namespace physics

enum class ForceMode {
  Force = 0,           ///< newtons, over the next step, mass-dependent
  Impulse = 1,         ///< newton-seconds, at once, mass-dependent
  VelocityChange = 2,  ///< metres per second, at once, whatever the mass
  Acceleration = 5,    ///< metres per second squared, over the next step, whatever the mass
};

/// Axes a body may not move along or turn about (world axes), combinable with `|`.
enum class RigidbodyConstraints {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// A Behaviour so that it follows its object's activation: simulated while enabled and active; while
/// disabled its colliders are static.
class Rigidbody final : public Behaviour {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  /// Kilograms; values below 1e-7 are raised to it.
  void SetMass(float mass);
  /// Moved only by MovePosition/MoveRotation and its transform; pushes dynamic bodies, is never pushed.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  /// When false its colliders touch nothing (queries still see them).
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  /// Linear damping: each step the velocity is divided by (1 + drag·dt).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  /// Angular damping, in the same form as drag.
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  /// Radians per second about the world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  /// Velocity of the body at a world point.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  /// Centre of mass in the object's local space (unscaled). Unless set, it is the volume-weighted
  /// centre of the colliders.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 local);
  /// Goes back to the centre computed from the colliders.
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  /// Ignored unless simulated, and for kinematic bodies.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// A force at a world point: it also turns the body.
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  /// Torque about the world axes; Acceleration and VelocityChange are in radians per second (squared).
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  /// Kinematic: moves there during the next step, carrying what it touches. Dynamic: teleports there at
  /// the next step, keeping its velocity.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  /// Puts the body to sleep (velocities zeroed) until something wakes it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics::Simulation;
  /// Rebuilds the simulated body after a change of mass, kinematic state, centre of mass or filtering.
  void Rebuild();
  /// Reapplies gravity, damping and constraints to the simulated body.
  void MotionChanged();

  float mass_ = 1;
  bool kinematic_ = false;
  bool detectCollisions_ = true;
  bool useGravity_ = true;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  std::optional<Vector3> centerOfMass_;  // unset: from the colliders
  Vector3 velocity_;                     // kept while not simulated
  Vector3 angularVelocity_;
  physics::BodyState* state_ = nullptr;  // owned by the simulation while registered
};

}  // namespace engine
