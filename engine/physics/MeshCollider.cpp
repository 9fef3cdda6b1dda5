/*
 * Stores a mesh and turns it into either a hull or a triangle shape.
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/physics/internal/Shape.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  // Runs once, after both arrays are replaced, so new vertices never meet old triangles; an
  // identical mesh still rebuilds.
  ShapeChanged();
}

std::unique_ptr<physics::Shape> MeshCollider::CreateShape(Vector3 scale, bool onBody) const {
  if (convex_ || onBody) {
    if (!convex_) {
      Debug::LogWarning("MeshCollider on '" + gameObject().name() +
                        "' moves with a Rigidbody: simulated as its convex hull");
    }
    // The hull needs only vertices, so the triangle list is ignored here.
    return physics::Shape::ConvexHull(vertices_, scale);
  }
  return physics::Shape::TriangleMesh(vertices_, triangles_, scale);
}

}  // namespace engine
