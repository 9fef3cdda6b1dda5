/*
 * Drives a car by feeding throttle, steering and brakes to a wheel rig on its rigidbody, and keeps
 * the state around it: nitro, jumps, drift, damage and righting itself. FixedUpdate first makes
 * sure the rig matches the current body and world, then reads inputs, tracks airtime, applies
 * forces and checks for a flip. Drive leaves the steering angle and wheel spin for LateUpdate,
 * which poses the wheel pivots. The rig is built on demand in FixedUpdate and dropped on disable,
 * so code outside the physics step must allow for null.
 */
#include "engine/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletAccess.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/vehicle/DrivingPreset.h"
#include "engine/vehicle/internal/VehicleRig.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180 / std::numbers::pi_v<float>;
constexpr float kMsToKmh = 3.6f;
// Drive fades from full at this share of the top speed to nothing at it, so cars top out just under it.
constexpr float kTaperStart = 0.9f;
// Light brakes: coasting (engine braking), parked (holds on a slope), out of control (rolls to a stop).
constexpr float kCoastBrakeShare = 0.05f;
constexpr float kParkBrakeShare = 0.5f;
constexpr float kNoControlBrakeShare = 0.3f;
constexpr float kParkedKmh = 2;
// After a jump the tyres come back from this share of their grip over kLandingGripSeconds: a car that
// lands a little crossed straightens instead of snapping round.
constexpr float kLandingGrip = 0.6f;
constexpr float kLandingGripSeconds = 0.35f;
constexpr float kBrokenGrip = 0.75f;
constexpr float kBrokenSteer = 0.6f;
constexpr float kFlipLift = 1.5f;
constexpr float kDriftKmh = 20;
constexpr float kDriftDegrees = 12;
constexpr float kMaxAirSpin = 0.8f;  // rad/s
constexpr float kMaxAirTilt = 0.5f;  // rad

// Share of full drive left at a given share of top speed: 0.95 gives 0.05 / 0.1 = 0.5. Rolling the
// wrong way makes the share negative, which clamps to full drive.
float DriveTaper(float speedShare) {
  return std::clamp((1 - speedShare) / (1 - kTaperStart), 0.0f, 1.0f);
}

float MoveToward(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

CarController::CarController() = default;
CarController::~CarController() = default;

// Starts from baseTuning each time, so presets replace one another rather than pile up. An index
// out of range leaves the present tuning alone.
void CarController::SetPreset(int index) {
  auto presets = DrivingPreset::All();
  if (index < 0 || index >= static_cast<int>(presets.size())) return;
  preset_ = index;
  tuning_ = presets[static_cast<std::size_t>(index)].Apply(baseTuning);
}

std::vector<std::string> CarController::presetNames() {
  return DrivingPreset::Names();
}

Rigidbody* CarController::body() const {
  // Asked for many times a frame; looked up again only once the one found is gone.
  if (Rigidbody* known = body_.get()) return known;
  Rigidbody* found = GetComponent<Rigidbody>();
  body_ = found;
  return found;
}

float CarController::speed() const {
  Rigidbody* rb = body();
  return rb ? Vector3::Dot(rb->velocity(), transform().forward()) * kMsToKmh : 0;
}

// Blends linearly from the low-speed lock to the high-speed one: at half of maxspeed, in either
// direction, it is midway between them.
float CarController::steerLock() const {
  const float share = std::clamp(std::abs(speed()) / tuning_.maxspeed, 0.0f, 1.0f);
  return tuning_.steerAngle + (tuning_.highSpeedSteerAngle - tuning_.steerAngle) * share;
}

bool CarController::IsWheelGrounded(int index) const {
  return rig_ && index >= 0 && index < rig_->wheelCount() && rig_->grounded(index);
}

bool CarController::isGrounded() const {
  for (int i = 0; i < wheelCount(); ++i) {
    if (IsWheelGrounded(i)) return true;
  }
  return false;
}

// Angle in degrees between where the car points and where it moves, positive when it slides to its
// right. Taking the size of local.z makes straight reversing read 0 instead of 180; a local
// velocity of (3, 0, -3) gives 45.
float CarController::driftAngle() const {
  Rigidbody* rb = body();
  if (!rb || !isGrounded()) return 0;
  Vector3 local = transform().InverseTransformDirection(rb->velocity());
  if (std::hypot(local.x, local.z) * kMsToKmh < 5) return 0;
  return std::atan2(local.x, std::abs(local.z)) * kRadToDeg;
}

bool CarController::isDrifting() const {
  return std::abs(speed()) > kDriftKmh && std::abs(driftAngle()) > kDriftDegrees;
}

void CarController::AddNitro(float amount) {
  nitro = std::clamp(nitro + amount, 0.0f, 100.0f);
}

void CarController::Repair() {
  damage_ = 0;
}

void CarController::Awake() {
  SetPreset(preset_);
  Rigidbody* rb = body();
  if (rb && centerOfMass) rb->SetCenterOfMass(transform().InverseTransformPoint(centerOfMass->position()));
  EnsurePivots();
}

void CarController::OnEnable() {
  ResetMotionState();
}

void CarController::OnDisable() {
  rig_.reset();
}

// Returns early while there is one live pivot per wheel. In a rebuild, a child already bearing the
// wheel's name is reused, so no second pivot appears beside it.
void CarController::EnsurePivots() {
  if (pivots_.size() == wheels.size() &&
      std::all_of(pivots_.begin(), pivots_.end(), [](auto& p) { return p; }))
    return;
  pivots_.clear();
  for (const CarWheel& w : wheels) {
    Transform* found = transform().Find(w.name);
    Transform& pivot = found ? *found : CreateGameObject(w.name, &transform()).transform();
    pivot.SetLocalPosition(w.position);
    pivots_.emplace_back(pivot);
  }
}

// Removal must be immediate: the loop runs until childCount reaches zero, and a deferred destroy
// would leave the count unchanged. A prefab without a build function leaves the pivots bare.
void CarController::BuildWheelModels() {
  for (const Ref<Transform>& pivot : pivots_) {
    while (pivot->childCount() > 0) DestroyImmediate(pivot->GetChild(0).gameObject());
    if (wheelModel_.build) Instantiate(wheelModel_, pivot.get());
  }
}

void CarController::SetWheelModel(const Prefab& model) {
  wheelModel_ = model;
  EnsurePivots();
  BuildWheelModels();
}

Transform* CarController::wheelPivot(int index) const {
  if (index < 0 || index >= static_cast<int>(pivots_.size())) return nullptr;
  return pivots_[static_cast<std::size_t>(index)].get();
}

// Sizes the spin arrays to the wheels, which Drive indexes without checks. Clearing airborne_ ends
// a jump in progress without recording it.
void CarController::ResetMotionState() {
  steerSmoothed_ = 0;
  steerAngle_ = 0;
  boosting_ = false;
  airborne_ = false;
  airTime_ = 0;
  landingGrip_ = 1;
  flippedTime_ = 0;
  spin_.assign(wheels.size(), 0);
  spinRate_.assign(wheels.size(), 0);
}

void CarController::Teleport(Vector3 position, Quaternion rotation) {
  transform().SetPosition(position);
  transform().SetRotation(rotation);
  if (Rigidbody* rb = body()) {
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
  }
  if (rig_) rig_->Reset();
  ResetMotionState();
}

// Rights the car on the spot, keeping only the horizontal part of its heading. Nose down,
// forward.y is -1 and the up axis points the way the car faced; nose up, the up axis points
// backwards and the factor of -1 turns it round.
void CarController::Flip() {
  Vector3 forward = transform().forward();
  Vector3 heading{forward.x, 0, forward.z};
  // Standing on its nose or tail: the roof (or floor) shows the way it faced.
  if (heading.sqrMagnitude() < 1e-4f)
    heading = Vector3{transform().up().x, 0, transform().up().z} * -forward.y;
  if (heading.sqrMagnitude() < 1e-4f) heading = Vector3::forward();
  Teleport(transform().position() + Vector3{0, kFlipLift, 0}, Quaternion::LookRotation(heading.normalized()));
}

void CarController::FixedUpdate() {
  Rigidbody* rb = body();
  btRigidBody* chassis = rb ? physics::BulletBody(*rb) : nullptr;
  PhysicsWorld* world = PhysicsWorld::current();
  if (!chassis || !world || wheels.empty()) {
    rig_.reset();
    return;
  }
  // The rig is tied to one body and one world, compared by address, so replacing either calls for
  // a new rig.
  if (!rig_ || &rig_->chassis() != chassis || &rig_->world() != world) {
    rig_ = std::make_unique<vehicle::VehicleRig>(*world, *chassis, wheels, wheelRadius, rb->centerOfMass(),
                                                 tuning_);
  }
  // A driven car stays awake, whatever its speed. One nobody drives may sleep once at rest, and then
  // casts no wheel rays until it is hit, moved or driven again.
  if (hasDriver()) {
    if (chassis->getActivationState() != DISABLE_DEACTIVATION) {
      chassis->activate(true);
      chassis->forceActivationState(DISABLE_DEACTIVATION);
    }
  } else if (chassis->getActivationState() == DISABLE_DEACTIVATION) {
    // Forced because Bullet's ordinary state change does not override DISABLE_DEACTIVATION.
    // Zeroing the timer gives the car a full rest period before it may sleep.
    chassis->forceActivationState(ACTIVE_TAG);
    chassis->setDeactivationTime(0);
  }
  if (spin_.size() != wheels.size()) ResetMotionState();
  const float dt = Time::fixedDeltaTime();
  ReadInputs();
  TrackAirtime(dt);
  if (chassis->isActive()) Drive(dt);  // asleep, it has nothing to drive and its wheels stay as they rest
  CheckFlipped(dt);
}

// Brakes alone do not count: a parked car's brakes are on, and a braked car at rest may sleep.
bool CarController::hasDriver() const {
  return usePlayerInput || throttle != 0 || steer != 0 || boost;
}

void CarController::ReadInputs() {
  // Without player input the four fields keep what other code wrote to them, so a script can drive
  // the car.
  if (!usePlayerInput) return;
  DrivingInput in = Input::driving();
  throttle = in.throttle;
  steer = in.steer;
  brake = in.brake;
  boost = in.boost;
}

// Times the flight from the first step with no wheel on the ground to the first with one again.
// Only flights of at least kMinJumpTime are recorded and weaken the grip, so small bumps leave
// both alone.
void CarController::TrackAirtime(float dt) {
  bool grounded = isGrounded();
  if (!grounded) {
    if (!airborne_) {
      airborne_ = true;
      airTime_ = 0;
      takeOff_ = transform().position();
    }
    airTime_ += dt;
    return;
  }
  if (airborne_) {
    airborne_ = false;
    if (airTime_ >= kMinJumpTime) {
      Vector3 d = transform().position() - takeOff_;
      lastJumpAirTime_ = airTime_;
      lastJumpDistance_ = std::hypot(d.x, d.z);
      landingGrip_ = kLandingGrip;
    }
  }
  // Recovers (1 - 0.6) / 0.35, about 1.14 per second, so a landing at 0.6 is back to full grip
  // after 0.35 s.
  landingGrip_ = std::min(1.0f, landingGrip_ + dt * (1 - kLandingGrip) / kLandingGripSeconds);
}

void CarController::Drive(float dt) {
  btRigidBody& chassis = rig_->chassis();
  const btMatrix3x3& basis = chassis.getCenterOfMassTransform().getBasis();
  const btVector3 right = basis.getColumn(0), up = basis.getColumn(1), forward = basis.getColumn(2);
  const float forwardSpeed = chassis.getLinearVelocity().dot(forward);
  const float kmh = forwardSpeed * kMsToKmh;
  const CarTuning& t = tuning_;

  // With control off the inputs become zero but the step still runs, so the wheels get braking and
  // the steering returns to centre.
  const float inThrottle = canControl ? std::clamp(throttle, -1.0f, 1.0f) : 0;
  const float inSteer = canControl ? std::clamp(steer, -1.0f, 1.0f) : 0;
  const float inBrake = canControl ? std::clamp(brake, 0.0f, 1.0f) : 0;
  boosting_ = canControl && boost && engineRunning && nitro > 0;
  if (boosting_) nitro = std::max(0.0f, nitro - t.nitroPerSecond * dt);

  const float fullDrive = t.maxEngineTorque / wheelRadius;
  const float fullBrake = t.brakeTorque / wheelRadius;
  float drive = 0;
  float service = 0;
  // Negative throttle brakes or reverses depending on speed: at 30 km/h forward it brakes, at 1
  // km/h it drives backwards. Loss of control is tested before the zero-throttle case because it
  // also zeroes the throttle and would otherwise get the coasting brake.
  if (inThrottle > 0 && engineRunning) {
    float top = t.maxspeed * (boosting_ ? t.boostSpeedFactor : 1);
    drive = inThrottle * fullDrive * (boosting_ ? t.boostThrustFactor : 1) * DriveTaper(kmh / top);
  } else if (inThrottle < 0 && kmh > kParkedKmh) {
    service = -inThrottle * fullBrake;
  } else if (inThrottle < 0 && engineRunning) {
    drive = inThrottle * fullDrive * DriveTaper(-kmh / (t.maxspeed * t.reverseSpeedShare));
  } else if (!canControl) {
    service = kNoControlBrakeShare * fullBrake;
  } else if (inThrottle == 0) {
    service = (std::abs(kmh) < kParkedKmh ? kParkBrakeShare : kCoastBrakeShare) * fullBrake;
  }

  const bool broken = stabilitySystemBroken();
  // The brake input works as a handbrake: from 0 to 1 it moves the rear grip from its normal share
  // to the handbrake share.
  const float rearShare = t.rearGripShare + (t.handbrakeGripShare - t.rearGripShare) * inBrake;
  rig_->ApplyTuning(t, (broken ? kBrokenGrip : 1) * landingGrip_, rearShare);

  steerSmoothed_ = MoveToward(steerSmoothed_, inSteer, t.steerRate * dt);
  steerAngle_ = steerSmoothed_ * steerLock() * (broken ? kBrokenSteer : 1);

  const int driven =
      static_cast<int>(std::count_if(wheels.begin(), wheels.end(), [](auto& w) { return w.driven; }));
  for (int i = 0; i < wheelCount(); ++i) {
    const CarWheel& w = wheels[static_cast<std::size_t>(i)];
    rig_->Steer(i, w.steers ? steerAngle_ : 0);
    // The total is shared equally, so the number of driven wheels does not change the car's full
    // thrust.
    rig_->Drive(i, w.driven && driven > 0 ? drive / static_cast<float>(driven) : 0);
    float handbrake = w.rear ? inBrake * t.handbrakeTorque / wheelRadius : 0;
    rig_->Brake(i, std::max(service, handbrake), dt);
    auto k = static_cast<std::size_t>(i);
    if (rig_->grounded(i)) {
      // Spin only poses the wheel models, in degrees per second: 10 m/s on a 0.4 m wheel is 25
      // rad/s, about 1432. A handbraked wheel shows as locked.
      spinRate_[k] = handbrake > 0 ? 0 : forwardSpeed / wheelRadius * kRadToDeg;
    } else {
      spinRate_[k] *= 0.99f;
    }
    spin_[k] = std::fmod(spin_[k] + spinRate_[k] * dt, 360.0f);
  }

  const btVector3 v = chassis.getLinearVelocity();
  chassis.applyCentralForce(-v * (t.airDrag * v.length()));
  if (isGrounded()) {
    chassis.applyCentralForce(-up * (t.downforce * forwardSpeed * forwardSpeed));
    rig_->ApplyAntiRoll(t.antiRoll);
  } else if (canControl) {
    // A little say over the body in the air: throttle pitches the nose down, steering rolls right, each
    // up to kMaxAirTilt off level; past it the input only stops the spin, so holding it never flips.
    btVector3 omega = chassis.getAngularVelocity();
    // Tilt is how far the car already leans the way positive input pushes it. At 0.6 rad, input 1
    // is past the limit and aims for zero spin, while input -1 still aims for -0.8 and can bring
    // the car back. Each call changes the spin about its axis by at most airControl * dt.
    auto pull = [&](const btVector3& axis, float input, float tilt) {
      if (input == 0) return;
      float now = omega.dot(axis);
      float target = tilt * (input > 0 ? 1 : -1) < kMaxAirTilt ? input * kMaxAirSpin : 0;
      omega += axis * (MoveToward(now, target, t.airControl * dt) - now);
    };
    // The clamp keeps rounding just beyond 1 from making asin return NaN.
    pull(right, inThrottle, -std::asin(std::clamp(float(forward.y()), -1.0f, 1.0f)));
    pull(-forward, inSteer, -std::asin(std::clamp(float(right.y()), -1.0f, 1.0f)));
    chassis.setAngularVelocity(omega);
  }
}

// An up.y under 0.3 means a tilt beyond about 73 degrees, so lying on a side counts too. The time
// must be unbroken: reaching 5 km/h or coming upright starts it again.
void CarController::CheckFlipped(float dt) {
  bool upsideDown = transform().up().y < 0.3f;
  flippedTime_ = upsideDown && std::abs(speed()) < 5 ? flippedTime_ + dt : 0;
  if (flippedTime_ >= kAutoFlipSeconds) Flip();
}

void CarController::LateUpdate() {
  if (!rig_ || !rig_->chassis().isActive()) return;  // asleep: the wheels are where the last frame put them
  // The product below spins the wheel about its axle first, then steers it; the other order would
  // swing the steering axis round with the wheel.
  const Quaternion steered = Quaternion::AngleAxis(steerAngle_, Vector3::up());
  for (int i = 0; i < wheelCount() && i < static_cast<int>(pivots_.size()); ++i) {
    Transform* pivot = pivots_[static_cast<std::size_t>(i)].get();
    if (!pivot) continue;
    const CarWheel& w = wheels[static_cast<std::size_t>(i)];
    pivot->SetLocalPosition(rig_->WheelCentre(i));
    // A wheel that does not steer is turned by the identity, which is what AngleAxis gives for 0.
    pivot->SetLocalRotation((w.steers ? steered : Quaternion::identity()) *
                            Quaternion::AngleAxis(spin_[static_cast<std::size_t>(i)], Vector3::right()));
  }
}

void CarController::OnCollisionEnter(const Collision& collision) {
  Rigidbody* rb = body();
  if (!rb) return;
  // Impulse over mass is the change of speed: 12000 N s on 1200 kg is 10 m/s. Only the part above
  // kHarmlessImpact does damage, up to 100 in total.
  float deltaV = collision.impulse().magnitude() / rb->mass();
  if (deltaV > kHarmlessImpact)
    damage_ = std::min(100.0f, damage_ + (deltaV - kHarmlessImpact) * kDamagePerImpact);
}

}  // namespace engine
