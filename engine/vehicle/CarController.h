// A drivable car on a raycast vehicle: four (or more) suspension rays under a Rigidbody chassis,
// throttle/brake/steer/boost inputs, nitro, damage, airtime, presets and recovery from flips.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/CarTuning.h"
#include "engine/vehicle/CarWheel.h"

namespace engine {

class Rigidbody;
class Transform;

namespace vehicle {
class VehicleRig;
}

/// Needs a Rigidbody (with the chassis colliders) on its object. Set `wheels`, `wheelRadius` and the
/// tuning before Awake (a builder's job: see CarFactory). Inputs are read each fixed step: from
/// Input::driving() when `usePlayerInput`, otherwise as code set them (an autopilot).
/// Forward is the object's +Z, right +X, up +Y.
class CarController final : public Behaviour {
 public:
  CarController();
  ~CarController() override;

  // --- Set-up (before Awake) ---
  std::vector<CarWheel> wheels;
  float wheelRadius = 0.38f;
  float wheelWidth = 0.3f;
  /// The tuning presets scale; `tuning()` is the result in effect.
  CarTuning baseTuning;
  /// When set, its local position (relative to the car object) is the body's centre of mass.
  Ref<Transform> centerOfMass;

  // --- Inputs ---
  /// −1..1: forward drive; below 0 brakes while rolling forward, then reverses.
  float throttle = 0;
  /// −1 full left .. 1 full right; smoothed, and the lock narrows with speed.
  float steer = 0;
  /// Handbrake, 0..1: locks the rear wheels and loosens their grip.
  float brake = 0;
  bool boost = false;
  bool usePlayerInput = false;
  /// When false the inputs are ignored and the car coasts to a stop on light brakes.
  bool canControl = true;
  /// With the engine off there is no drive; brakes still work.
  bool engineRunning = true;

  // --- Tuning ---
  const CarTuning& tuning() const { return tuning_; }
  float maxspeed() const { return tuning_.maxspeed; }
  /// Overrides the top speed (km/h) of the tuning in effect, until the next preset.
  void SetMaxspeed(float kmh) { tuning_.maxspeed = kmh; }
  float maxEngineTorque() const { return tuning_.maxEngineTorque; }
  void SetMaxEngineTorque(float nm) { tuning_.maxEngineTorque = nm; }
  int preset() const { return preset_; }
  /// Applies DrivingPreset::All()[index] over the base tuning; out-of-range indexes are ignored.
  void SetPreset(int index);
  static std::vector<std::string> presetNames();

  // --- State ---
  /// Signed speed along the car's forward, km/h (negative reversing).
  float speed() const;
  int wheelCount() const { return static_cast<int>(wheels.size()); }
  bool IsWheelGrounded(int index) const;
  /// At least one wheel touches the ground.
  bool isGrounded() const;
  /// Grounded, faster than 20 km/h and sliding more than 12° off the heading.
  bool isDrifting() const;
  /// Slip angle of the body's velocity against its heading, degrees (positive: sliding to the right);
  /// 0 in the air and below 5 km/h.
  float driftAngle() const;
  /// Wheel angle at full steer at the current speed, degrees: it narrows toward highSpeedSteerAngle.
  float steerLock() const;
  /// Boost is in effect this step (asked for, allowed, nitro left).
  bool isBoosting() const { return boosting_; }
  /// Someone drives it: it takes the player's input, or has throttle, steering or boost set. A car nobody
  /// drives may fall asleep at rest, like any body, and wakes when touched, moved or driven.
  bool hasDriver() const;

  /// 0..100, used while boosting.
  float nitro = 100;
  /// Adds nitro (pick-ups), clamped to 0..100.
  void AddNitro(float amount);

  /// 0..100, from hard impacts.
  float damage() const { return damage_; }
  /// Past kStabilityBrokenDamage grip and steering are reduced.
  bool stabilitySystemBroken() const { return damage_ >= kStabilityBrokenDamage; }
  void Repair();
  /// Impacts below this change of speed (m/s) do no damage.
  static constexpr float kHarmlessImpact = 4;
  /// Damage per m/s of change of speed above kHarmlessImpact.
  static constexpr float kDamagePerImpact = 4;
  static constexpr float kStabilityBrokenDamage = 60;

  /// Seconds of the jump in progress (0 on the ground).
  float airTime() const { return airborne_ ? airTime_ : 0; }
  /// Airtime and horizontal take-off-to-landing distance of the last jump (airborne at least 0.2 s).
  float lastJumpAirTime() const { return lastJumpAirTime_; }
  float lastJumpDistance() const { return lastJumpDistance_; }
  static constexpr float kMinJumpTime = 0.2f;

  // --- Actions ---
  /// Places the car (object origin) with no motion: velocities, suspension, steering and airtime reset.
  void Teleport(Vector3 position, Quaternion rotation);
  /// Lifts the car 1.5 m and sets it upright on its current heading, at rest.
  void Flip();
  /// Upside down (or on its side) and slower than 5 km/h this long: Flip() runs by itself.
  static constexpr float kAutoFlipSeconds = 2;
  /// Replaces the visual wheels: `model` is built under each wheel's pivot (its X axis is the axle).
  /// Physics are unchanged.
  void SetWheelModel(const Prefab& model);
  /// The pivot each wheel's model hangs under (moved, steered and spun every frame).
  Transform* wheelPivot(int index) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void ReadInputs();
  void Drive(float dt);
  void TrackAirtime(float dt);
  void CheckFlipped(float dt);
  void ResetMotionState();
  void EnsurePivots();
  void BuildWheelModels();
  Rigidbody* body() const;

  std::unique_ptr<vehicle::VehicleRig> rig_;
  CarTuning tuning_;
  int preset_ = 0;
  mutable Ref<Rigidbody> body_;
  std::vector<Ref<Transform>> pivots_;
  Prefab wheelModel_;
  std::vector<float> spin_;      // visual wheel roll, degrees
  std::vector<float> spinRate_;  // degrees per second
  float steerSmoothed_ = 0;
  float steerAngle_ = 0;  // of the steering wheels this step, degrees
  bool boosting_ = false;
  float damage_ = 0;
  bool airborne_ = false;
  float airTime_ = 0;
  Vector3 takeOff_;
  float lastJumpAirTime_ = 0;
  float lastJumpDistance_ = 0;
  float landingGrip_ = 1;  // ramps back to 1 after a landing
  float flippedTime_ = 0;
};

}  // namespace engine
