// The figures a car drives by: engine, brakes, grip, steering, suspension and stability aids. A car's
// base tuning comes from its CarBlueprint; a DrivingPreset scales it.
#pragma once

namespace engine {

struct CarTuning {
  /// Top speed on the flat without boost, km/h.
  float maxspeed = 140;
  /// Total drive torque at the driven wheels, N·m.
  float maxEngineTorque = 2400;
  /// Reverse tops out at this share of maxspeed.
  float reverseSpeedShare = 0.3f;
  /// Service brake torque per wheel, N·m.
  float brakeTorque = 1200;
  /// Handbrake torque on the rear wheels, N·m.
  float handbrakeTorque = 2500;
  /// Tyre friction (Bullet's friction slip): how hard a tyre can push before it slides.
  float grip = 1.6f;
  /// Rear tyre grip as a share of `grip`; below 1 the tail steps out more readily.
  float rearGripShare = 1.0f;
  /// Rear grip share while the handbrake is held.
  float handbrakeGripShare = 0.45f;
  /// Wheel steering angle at a standstill and at maxspeed, degrees.
  float steerAngle = 34;
  float highSpeedSteerAngle = 9;
  /// How fast the wheels follow the steering input, full lock per second.
  float steerRate = 4;
  /// Suspension natural frequency (Hz) and damping ratios; compression softer than rebound so that
  /// landings are soaked up and the car does not spring back into the air.
  float suspensionFrequency = 1.6f;
  float compressionDamping = 0.45f;
  float reboundDamping = 0.9f;
  /// Length at rest and travel either side, metres.
  float suspensionRestLength = 0.35f;
  float suspensionTravel = 0.25f;
  /// Air drag in newtons per (m/s)² (½·ρ·Cd·A of a small car); it also slows a car after a boost.
  float airDrag = 0.45f;
  /// Downforce in newtons per (m/s)² of forward speed, while grounded.
  float downforce = 3.0f;
  /// Anti-roll: newtons per metre of compression difference across an axle.
  float antiRoll = 9000;
  /// Boost: top speed and thrust factors, nitro used per second.
  float boostSpeedFactor = 1.35f;
  float boostThrustFactor = 1.7f;
  float nitroPerSecond = 18;
  /// In the air: angular acceleration from steer/throttle, rad/s² (up to a 0.8 rad/s spin).
  float airControl = 3.0f;
};

}  // namespace engine
