// Which pairs of Bullet objects the broadphase keeps: the layer collision matrix, and no pair that could
// neither push nor report anything (two statics, parts of one body, kinematic or static solids only).
#pragma once

#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>

namespace engine::physics {

class LayerFilter final : public btOverlapFilterCallback {
 public:
  LayerFilter() { collides_.fill(~0u); }

  /// Layers outside 0-31 are treated as layer 0.
  bool Collides(int a, int b) const { return (collides_[Clamp(a)] >> Clamp(b) & 1u) != 0; }
  void SetCollides(int a, int b, bool collide);
  static int Clamp(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  std::array<std::uint32_t, 32> collides_;
};

}  // namespace engine::physics
