// Component-wise products of vectors.
#pragma once

#include "engine/math/Vector.h"

namespace Base::VectorExtend {

constexpr engine::Vector3 Multi(engine::Vector3 a, engine::Vector3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Packs the three factors into a vector for the overload above, so (1, 2, 3) with factors 2, 0 and
// 1 gives (2, 0, 3).
constexpr engine::Vector3 Multi(engine::Vector3 a, float x, float y, float z) {
  return Multi(a, {x, y, z});
}
constexpr engine::Vector2 Multi(engine::Vector2 a, engine::Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace Base::VectorExtend
