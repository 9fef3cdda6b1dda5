// Conversions between the engine's math types and Bullet's (both Y up, same quaternion convention).
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine::physics {

inline btVector3 ToBullet(Vector3 v) {
  return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBullet(Quaternion q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace engine::physics
