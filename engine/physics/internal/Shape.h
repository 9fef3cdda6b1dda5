// A Bullet collision shape together with the data it points into (a triangle mesh), built at a
// given scale. Shapes are rebuilt, never rescaled, when a collider's scale changes.
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::physics {

class Shape {
 public:
  static std::unique_ptr<Shape> Box(Vector3 halfExtents);
  static std::unique_ptr<Shape> Sphere(float radius);
  /// `height` end to end, caps included, along `axis` (0 = X, 1 = Y, 2 = Z).
  static std::unique_ptr<Shape> Capsule(float radius, float height, int axis);
  /// nullptr when there are no points.
  static std::unique_ptr<Shape> ConvexHull(const std::vector<Vector3>& points, Vector3 scale);
  /// nullptr when there is no whole triangle with valid indices.
  static std::unique_ptr<Shape> TriangleMesh(const std::vector<Vector3>& vertices,
                                             const std::vector<int>& triangles, Vector3 scale);

  btCollisionShape& bullet() const { return *shape_; }

 private:
  std::unique_ptr<btTriangleMesh> mesh_;  // declared first: outlives the shape that points into it
  std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace engine::physics
