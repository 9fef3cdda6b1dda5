// The ray test every engine query and the vehicle's wheels use: boxes (alone or as children of a
// compound) are intersected exactly, in closed form; other shapes take Bullet's own casts. Results reach
// the callback as they would from btCollisionWorld::rayTest.
#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::physics {

/// A ray that starts inside a box does not hit it.
void RayTest(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback);

}  // namespace engine::physics
