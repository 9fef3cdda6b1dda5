// The simulation as an EngineSystem: one Bullet world for every loaded scene (metres, kilograms,
// seconds; Y up). The Engine owns one and makes it current.
#pragma once

#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/util/CurrentInstance.h"

namespace engine {

class Collider;

namespace physics {
class Simulation;
}

/// Each fixed step picks up transforms changed by code, takes one Bullet step of exactly `dt` (no
/// substeps, so runs repeat bit for bit), writes the bodies' poses back to their transforms, then
/// delivers contact exits and enters.
class PhysicsWorld final : public EngineSystem {
 public:
  /// Rays longer than this (an infinite maxDistance included) are cut to it.
  static constexpr float kMaxRayDistance = 10'000.0f;

  /// Becomes current until destroyed.
  PhysicsWorld();
  /// Takes every body and collider out of the simulation without callbacks.
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* current() { return CurrentInstance<PhysicsWorld>::get(); }

  Phase phase() const override { return Phase::Physics; }
  /// One step of the simulation, with contact callbacks.
  void FixedStep(float dt) override;
  /// Picks up transforms moved by code now rather than at the next step (queries see them).
  void SyncTransforms();

  Vector3 gravity() const;
  void SetGravity(Vector3 gravity);
  /// Whether queries asked to UseGlobal report triggers.
  bool queriesHitTriggers = true;

  /// Pairs of layers whose colliders pass through each other and report nothing.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  /// The nearest collider along the ray, within `maxDistance` metres.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* hit, LayerMask mask,
               QueryTriggerInteraction triggers) const;
  /// Every collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                     QueryTriggerInteraction triggers) const;
  /// The colliders overlapping the sphere, each once.
  std::vector<Collider*> OverlapSphere(Vector3 position, float radius, LayerMask mask,
                                       QueryTriggerInteraction triggers);

 private:
  friend class physics::Simulation;

  CurrentInstance<PhysicsWorld> current_{this};
  std::unique_ptr<physics::Simulation> sim_;
};

}  // namespace engine
