// What a Bullet collision object made by the physics layer stands for; each one points at its Owner.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {
class Collider;
}

namespace engine::physics {

struct BodyState;

struct Owner {
  BodyState* body = nullptr;     // the body it moves with; null for a static collider
  Collider* collider = nullptr;  // null for a body's own object, whose colliders are BodyState::solids
  int layer = 0;
  bool trigger = false;

  void Bind(btCollisionObject& object) {
    object.setUserPointer(this);
    object.setUserIndex(kTag);
  }
  /// The owner of an object the layer made, or nullptr for anyone else's (a vehicle module's, say).
  static Owner* Of(const btCollisionObject& object) {
    return object.getUserIndex() == kTag ? static_cast<Owner*>(object.getUserPointer()) : nullptr;
  }

 private:
  static constexpr int kTag = 0x5354504c;
};

}  // namespace engine::physics
