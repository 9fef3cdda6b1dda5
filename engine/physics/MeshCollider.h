// A collider made from a mesh: the convex hull of its vertices, or (static colliders only) the
// triangles themselves. A non-convex mesh under a Rigidbody is simulated as its convex hull.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  /// Vertices in the object's local space; `triangles` holds three vertex indices per triangle.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles = {});
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  bool convex() const { return convex_; }
  void SetConvex(bool convex) { SetShapeField(convex_, convex); }

 private:
  std::unique_ptr<physics::Shape> CreateShape(Vector3 scale, bool onBody) const override;

  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  bool convex_ = false;
};

}  // namespace engine
