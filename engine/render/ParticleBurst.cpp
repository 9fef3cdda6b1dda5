/*
 * Play appends particles and resumes updating; Update moves them, drops the expired ones and
 * pauses itself once none are left. The random state carries on from one burst to the next.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/Time.h"
#include "engine/object/Transform.h"

namespace engine {

LiveList<ParticleBurst>& ParticleBurst::Live() {
  static LiveList<ParticleBurst> live;
  return live;
}

void ParticleBurst::OnEnable() {
  Live().Add(this);
  if (playOnEnable) Play();
}

float ParticleBurst::NextUnit() {
  // Zero marks the generator as unseeded. Xorshift never turns a nonzero state into zero, so
  // changing the seed later has no effect.
  if (state_ == 0) state_ = seed * 2654435761u + 1;
  // xorshift32: small, fast and the same on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Play() {
  const Vector3 origin = transform().position();
  const Quaternion rotation = transform().rotation();
  // With a spread of 60, cosTilt runs from 1 down to 0.5; drawing the cosine evenly, not the
  // angle, avoids crowding around the axis.
  const float maxTilt = std::clamp(spread, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180;
  for (int i = 0; i < count; ++i) {
    // Uniform over the spherical cap around +Y, then turned to the object's up.
    float cosTilt = 1 - NextUnit() * (1 - std::cos(maxTilt));
    float sinTilt = std::sqrt(std::max(0.0f, 1 - cosTilt * cosTilt));
    float turn = 2 * std::numbers::pi_v<float> * NextUnit();
    Vector3 direction{sinTilt * std::cos(turn), cosTilt, sinTilt * std::sin(turn)};
    float launch = speed * (0.5f + 0.5f * NextUnit());
    particles_.push_back({origin, rotation * direction * launch, 0});
  }
  ResumeUpdate();
}

void ParticleBurst::Update() {
  const float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    // Velocity changes first, so this frame's move already uses the new speed.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  if (particles_.empty()) PauseUpdate();  // nothing to do until the next Play
}

}  // namespace engine
