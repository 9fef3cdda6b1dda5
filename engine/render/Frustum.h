// The six planes of a camera's view volume, to skip objects that cannot be seen.
#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Frustum {
 public:
  /// From a view-projection matrix (OpenGL clip space).
  explicit Frustum(const Matrix4x4& viewProjection);

  /// False only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& box) const;

 private:
  struct Plane {
    Vector3 normal;  // points inside
    float distance;
  };
  std::array<Plane, 6> planes_;
};

}  // namespace engine
