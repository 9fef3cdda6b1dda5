// A short burst of particles (pick-ups, crashes, landings): soft round quads thrown out from the
// object, flying in world space under gravity and fading over their lifetime.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/LiveList.h"

namespace engine {

/// Advanced by the engine's scaled time in Update. Its random numbers are its own, so bursts never
/// change the game's random sequence.
class ParticleBurst final : public Behaviour {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
  };

  int count = 16;
  /// Launch speed in m/s; each particle gets between half and all of it.
  float speed = 5;
  /// Half-angle in degrees of the cone around the object's up that particles leave in (180: all ways).
  float spread = 60;
  float lifetime = 0.8f;
  /// Width in metres at birth; a particle shrinks to nothing over its life.
  float size = 0.35f;
  float gravity = 9.81f;
  Color startColor = Color::white();
  Color endColor = Color(1, 1, 1, 0);
  bool playOnEnable = false;
  std::uint32_t seed = 1;

  /// Emits a new burst at the object's current position (earlier particles fly on).
  void Play();
  bool isPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  /// 0 at birth, 1 at the end of life.
  float LifeFraction(const Particle& p) const { return lifetime > 0 ? p.age / lifetime : 1; }

  void OnEnable() override;
  void OnDisable() override { Live().Remove(this); }
  void Update() override;
  static LiveList<ParticleBurst>& Live();

 private:
  float NextUnit();

  std::vector<Particle> particles_;
  std::uint32_t state_ = 0;
};

}  // namespace engine
