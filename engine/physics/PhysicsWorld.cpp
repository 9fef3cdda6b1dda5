/*
 * Forwards stepping and settings to the Simulation this world owns, and answers ray and sphere
 * queries against its Bullet world. A query turns its mask and trigger option into a QueryFilter,
 * which a Bullet callback applies twice: first to a whole collision object, then to the collider
 * that was hit. Raycast and RaycastAll share RayEnd and RayCallback and differ in whether the
 * callback keeps one hit or a list. Queries see the poses Bullet holds, so transforms moved by
 * code count only after SyncTransforms or a step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletAccess.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/RayTest.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {
namespace {

struct QueryFilter {
  LayerMask mask;
  bool triggers;

  bool Accepts(const Collider& c) const {
    return mask.Contains(physics::LayerFilter::Clamp(c.gameObject().layer)) && (triggers || !c.isTrigger());
  }
  /// Objects of one collider are filtered here; a body's object is filtered collider by collider.
  bool Accepts(const btBroadphaseProxy& proxy) const {
    const auto* o = physics::Owner::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    // A body's object passes even if some of its colliders do not match. With solids on layers 3
    // and 5 and a mask of layer 5, the body gets through here and a hit on the layer 3 solid is
    // dropped in addSingleResult. Objects without an Owner are skipped.
    return o && (!o->collider || Accepts(*o->collider));
  }
};

QueryFilter MakeFilter(const PhysicsWorld& world, LayerMask mask, QueryTriggerInteraction triggers) {
  // UseGlobal is resolved once here, so the setting holds for the whole query.
  bool hit = triggers == QueryTriggerInteraction::UseGlobal ? world.queriesHitTriggers
                                                            : triggers == QueryTriggerInteraction::Collide;
  return {mask, hit};
}

class RayCallback final : public btCollisionWorld::RayResultCallback {
 public:
  /// Keeps the nearest hit, or every hit when `all` is given.
  RayCallback(QueryFilter filter, const btVector3& from, const btVector3& to, std::vector<RaycastHit>* all)
      : filter_(filter), from_(from), to_(to), length_((to - from).length()), all_(all) {
    // For shapes other than boxes: Bullet's default convex cast misses by centimetres on large shapes.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accepts(*proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // -1 stands for "no child"; ColliderOf still finds the collider when the object has just one.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = physics::ColliderOf(*r.m_collisionObject, child);
    // Returning the fraction unchanged keeps a rejected collider from shortening the ray, so one
    // behind it can still be found.
    if (!collider || !filter_.Accepts(*collider)) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace
                           ? r.m_hitNormalLocal
                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The fraction runs from 0 at the origin to 1 at the far end: 0.25 on a 20 m ray gives a
    // distance of 5 m.
    RaycastHit hit{physics::FromBullet(from_.lerp(to_, r.m_hitFraction)),
                   physics::FromBullet(normal.normalized()), r.m_hitFraction * length_, collider};
    // The fraction stays as it was, so the ray keeps its full length and farther hits are still
    // reported.
    if (all_) {
      all_->push_back(hit);
      return m_closestHitFraction;
    }
    // Lowering the fraction cuts off whatever lies farther away. The hit replaces the last one
    // without a comparison, which relies on hits being reported only when nearer than this
    // fraction.
    m_closestHitFraction = r.m_hitFraction;
    // hasHit() tests this pointer, so Raycast depends on it being set. It stays null when
    // collecting every hit.
    m_collisionObject = r.m_collisionObject;
    nearest = hit;
    return r.m_hitFraction;
  }

  RaycastHit nearest;

 private:
  QueryFilter filter_;
  btVector3 from_, to_;
  btScalar length_;
  std::vector<RaycastHit>* all_;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(QueryFilter filter, const btCollisionObject& probe) : filter_(filter), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accepts(*proxy); }

  btScalar addSingleResult(btManifoldPoint& /*point*/, const btCollisionObjectWrapper* first, int /*part0*/,
                           int index0, const btCollisionObjectWrapper* second, int /*part1*/,
                           int index1) override {
    // Bullet may pass the probe on either side, so the other object and its child index are picked
    // by identity.
    bool probeFirst = first->getCollisionObject() == &probe_;
    const btCollisionObject& other = *(probeFirst ? second : first)->getCollisionObject();
    Collider* collider = physics::ColliderOf(other, probeFirst ? index1 : index0);
    // Bullet reports contact points, not colliders, so one collider can arrive several times.
    if (collider && filter_.Accepts(*collider) &&
        std::find(found.begin(), found.end(), collider) == found.end()) {
      found.push_back(collider);
    }
    return 0;
  }

  std::vector<Collider*> found;

 private:
  QueryFilter filter_;
  // Held by reference: the probe must outlive the callback.
  const btCollisionObject& probe_;
};

/// The ray's far end, or nothing for a ray that cannot hit anything.
std::optional<btVector3> RayEnd(Vector3 origin, Vector3 direction, float maxDistance) {
  // The test below relies on a zero direction normalizing to the zero vector. Its negated
  // comparison also turns away a NaN distance.
  Vector3 unit = direction.normalized();
  if (unit == Vector3{} || !(maxDistance > 0)) return std::nullopt;
  // An infinite distance along (0, 0, 5) from the world origin ends at (0, 0, 10000), which keeps
  // the arithmetic finite.
  return physics::ToBullet(origin + unit * std::min(maxDistance, PhysicsWorld::kMaxRayDistance));
}

}  // namespace

PhysicsWorld::PhysicsWorld() : sim_(std::make_unique<physics::Simulation>()) {}

// The simulation goes while this world is still current, so colliders leaving it can still reach it.
PhysicsWorld::~PhysicsWorld() {
  sim_.reset();
}

void PhysicsWorld::FixedStep(float dt) {
  sim_->Step(dt);
}

void PhysicsWorld::SyncTransforms() {
  sim_->Sync();
}

Vector3 PhysicsWorld::gravity() const {
  return physics::FromBullet(sim_->world().getGravity());
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
  sim_->SetGravity(gravity);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The simulation stores which layers do collide, hence the negation here and in the getter.
  sim_->SetLayersCollide(a, b, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return !sim_->layers().Collides(a, b);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* hit,
                           LayerMask mask, QueryTriggerInteraction triggers) const {
  std::optional<btVector3> to = RayEnd(origin, direction, maxDistance);
  if (!to) return false;
  btVector3 from = physics::ToBullet(origin);
  RayCallback callback(MakeFilter(*this, mask, triggers), from, *to, nullptr);
  physics::RayTest(sim_->world(), from, *to, callback);
  if (!callback.hasHit()) return false;
  // A null `hit` asks only whether something was struck.
  if (hit) *hit = callback.nearest;
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 LayerMask mask, QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits;
  std::optional<btVector3> to = RayEnd(origin, direction, maxDistance);
  if (!to) return hits;
  btVector3 from = physics::ToBullet(origin);
  RayCallback callback(MakeFilter(*this, mask, triggers), from, *to, &hits);
  physics::RayTest(sim_->world(), from, *to, callback);
  // Hits arrive in Bullet's order, not by distance. Ties go by instance id to keep the result
  // repeatable: distances 5 (id 9), 2 (id 12) and 5 (id 4) come out as ids 12, 4, 9.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return std::tuple(a.distance, a.collider->GetInstanceID()) <
           std::tuple(b.distance, b.collider->GetInstanceID());
  });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
  // Written so that a NaN radius is refused along with zero and negative ones.
  if (!(radius > 0)) return {};
  btSphereShape sphere(radius);
  // The probe is not added to the world. It and its shape live on the stack just for this test.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), physics::ToBullet(position)));
  OverlapCallback callback(MakeFilter(*this, mask, triggers), probe);
  sim_->world().contactTest(&probe, callback);
  return callback.found;
}

}  // namespace engine
