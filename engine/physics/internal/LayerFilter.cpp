/*
 * Decides from the Owner records behind two proxies whether the broadphase keeps their pair, with
 * a symmetric 32 by 32 bit matrix for the layers. Bullet asks when a pair forms, so after
 * SetCollides the objects already in the world must be added again, as
 * Simulation::SetLayersCollide does.
 */
#include "engine/physics/internal/LayerFilter.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/Owner.h"

namespace engine::physics {
namespace {

bool Dynamic(const Owner& o) {
  return o.body && !o.trigger && !o.body->rigidbody.isKinematic();
}

bool Detects(const Owner& o) {
  return !o.body || o.body->rigidbody.detectCollisions();
}

}  // namespace

void LayerFilter::SetCollides(int a, int b, bool collide) {
  a = Clamp(a);
  b = Clamp(b);
  auto set = [collide](std::uint32_t& row, int bit) {
    row = collide ? row | (1u << bit) : row & ~(1u << bit);
  };
  set(collides_[a], b);
  set(collides_[b], a);
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const Owner* a = Owner::Of(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const Owner* b = Owner::Of(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (!a || !b) {
    // Someone else's object: Bullet's own group and mask test.
    return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
           (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
  }
  if (!a->body && !b->body) return false;
  // Two null bodies were turned away above, so equal pointers here mean parts of one body.
  if (a->body == b->body) return false;
  if (!Detects(*a) || !Detects(*b)) return false;
  if (!Collides(a->layer, b->layer)) return false;
  // One trigger is enough, since its overlaps are reported; two solids need a non-kinematic body
  // between them.
  return a->trigger || b->trigger || Dynamic(*a) || Dynamic(*b);
}

}  // namespace engine::physics
