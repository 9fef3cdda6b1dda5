#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& vp) {
  // Each plane is the last row of the matrix plus or minus one of the others.
  for (int i = 0; i < 6; ++i) {
    int row = i / 2;
    float sign = i % 2 == 0 ? 1.0f : -1.0f;
    Vector3 n{vp(3, 0) + sign * vp(row, 0), vp(3, 1) + sign * vp(row, 1), vp(3, 2) + sign * vp(row, 2)};
    float d = vp(3, 3) + sign * vp(row, 3);
    float length = n.magnitude();
    planes_[i] = length > 0 ? Plane{n / length, d / length} : Plane{{}, 0};
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const Plane& p : planes_) {
    float reach = std::abs(p.normal.x) * box.extents.x + std::abs(p.normal.y) * box.extents.y +
                  std::abs(p.normal.z) * box.extents.z;
    if (Vector3::Dot(p.normal, box.center) + p.distance < -reach) return false;
  }
  return true;
}

}  // namespace engine
