/*
 * Walks the broadphase along a segment and tests the object behind each proxy it meets. Boxes, and
 * compounds made only of boxes, go through a slab test in the box's own frame; anything else is
 * handed to Bullet's rayTestSingle. Both routes share the caller's callback, whose closest
 * fraction shrinks or stays as that callback decides and limits what is still reported.
 */
#include "engine/physics/internal/RayTest.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace engine::physics {
namespace {

struct BoxHit {
  btScalar fraction;
  btVector3 normal;  // in the box's frame
};

/// Slab test of the segment a→b (box frame) against the box of half extents `half`.
std::optional<BoxHit> IntersectBox(const btVector3& a, const btVector3& b, const btVector3& half) {
  const btVector3 d = b - a;
  // The segment is cut down to the part inside all three slabs, as fractions of its length. With x
  // from -3 to 1 and a half extent of 1, near is 0.5 and far is 1, so it enters at half way
  // through the -x face.
  btScalar enter = 0, exit = 1;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    // A segment parallel to this slab is either outside it for its whole length, which is a miss,
    // or inside it and not limited by it; dividing by d would be meaningless.
    if (std::abs(d[i]) < SIMD_EPSILON) {
      if (a[i] < -half[i] || a[i] > half[i]) return std::nullopt;
      continue;
    }
    btScalar near = (-half[i] - a[i]) / d[i];
    btScalar far = (half[i] - a[i]) / d[i];
    btScalar face = -1;
    // Travelling towards the negative side, the segment meets the positive face first, so the
    // fractions change places and the normal's sign flips.
    if (near > far) {
      std::swap(near, far);
      face = 1;
    }
    if (near > enter) {
      enter = near;
      axis = i;
      side = face;
    }
    exit = std::min(exit, far);
    if (enter > exit) return std::nullopt;
  }
  // No slab was entered after fraction 0. A start exactly on a face or a segment of no length also
  // ends here.
  if (axis < 0) return std::nullopt;  // starts inside
  btVector3 normal(0, 0, 0);
  normal[axis] = side;
  return BoxHit{enter, normal};
}

/// Reports a hit on the box `box` placed at `pose`; `child` is its compound child index, or -1.
void RayBox(const btVector3& from, const btVector3& to, const btCollisionObject& object,
            const btBoxShape& box, const btTransform& pose, int child,
            btCollisionWorld::RayResultCallback& callback) {
  const btTransform inverse = pose.inverse();
  std::optional<BoxHit> hit = IntersectBox(inverse * from, inverse * to, box.getHalfExtentsWithMargin());
  if (!hit || hit->fraction >= callback.m_closestHitFraction) return;
  btCollisionWorld::LocalShapeInfo info{-1, child};
  // The normal is turned into world space, which the `true` below tells the callback. `info` lives
  // on this stack frame, so a callback may read it only during the call.
  btCollisionWorld::LocalRayResult result(&object, child < 0 ? nullptr : &info, pose.getBasis() * hit->normal,
                                          hit->fraction);
  callback.addSingleResult(result, true);
}

bool AllBoxes(const btCompoundShape& compound) {
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (compound.getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  return true;
}

class Ray final : public btBroadphaseRayCallback {
 public:
  Ray(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback)
      : from_(btMatrix3x3::getIdentity(), from), to_(btMatrix3x3::getIdentity(), to), callback_(callback) {
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // The broadphase's box test multiplies by these inverses; a very large number stands in for
      // the infinite inverse of an axis the ray does not move along.
      m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (callback_.m_closestHitFraction == btScalar(0)) return false;
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!callback_.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    const btVector3& a = from_.getOrigin();
    const btVector3& b = to_.getOrigin();
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      RayBox(a, b, object, static_cast<const btBoxShape&>(shape), pose, -1, callback_);
    } else if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE &&
               AllBoxes(static_cast<const btCompoundShape&>(shape))) {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      for (int i = 0; i < compound.getNumChildShapes(); ++i)
        RayBox(a, b, object, static_cast<const btBoxShape&>(*compound.getChildShape(i)),
               pose * compound.getChildTransform(i), i, callback_);
    } else {
      btCollisionWorld::rayTestSingle(from_, to_, const_cast<btCollisionObject*>(&object), &shape, pose,
                                      callback_);
    }
    return true;
  }

 private:
  btTransform from_, to_;
  btCollisionWorld::RayResultCallback& callback_;
};

}  // namespace

void RayTest(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback) {
  Ray ray(from, to, callback);
  // The broadphase walk does not change the world; Bullet only offers it on a mutable interface.
  const_cast<btBroadphaseInterface*>(world.getBroadphase())->rayTest(from, to, ray);
}

}  // namespace engine::physics
