/*
 * Builds Bullet shapes from engine sizes and points, correcting input that Bullet cannot work
 * with: small sizes are raised to a minimum, broken triangles are dropped, and nothing usable
 * gives nullptr. Scale is baked into the points of hulls and meshes, while the other builders
 * expect sizes that are already scaled.
 */
#include "engine/physics/internal/Shape.h"

#include <algorithm>
#include <cstddef>

#include "engine/physics/internal/BulletMath.h"

namespace engine::physics {
namespace {

// Degenerate sizes make Bullet's solvers misbehave; a millimetre is below anything we build.
constexpr float kMinSize = 0.001f;
// Bullet's default collision margin, kept under a fifth of a small shape's smallest half extent.
constexpr float kMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

}  // namespace

std::unique_ptr<Shape> Shape::Box(Vector3 halfExtents) {
  btVector3 half(std::max(halfExtents.x, kMinSize), std::max(halfExtents.y, kMinSize),
                 std::max(halfExtents.z, kMinSize));
  auto box = std::make_unique<btBoxShape>(half);
  // A box's margin lies inside its half extents, so the outer size stays the same. A smallest half
  // extent of 0.05 gives a margin of 0.01; from 0.2 up it is 0.04.
  box->setMargin(std::min(kMargin, 0.2f * half[half.minAxis()]));
  auto shape = std::make_unique<Shape>();
  shape->shape_ = std::move(box);
  return shape;
}

std::unique_ptr<Shape> Shape::Sphere(float radius) {
  auto shape = std::make_unique<Shape>();
  shape->shape_ = std::make_unique<btSphereShape>(std::max(radius, kMinSize));
  return shape;
}

std::unique_ptr<Shape> Shape::Capsule(float radius, float height, int axis) {
  float r = std::max(radius, kMinSize);
  // Bullet wants the length without the caps: height 2 and radius 0.5 leave 1. A height below the
  // diameter leaves 0, which is a sphere.
  float cylinder = std::max(height - 2 * r, 0.0f);
  auto shape = std::make_unique<Shape>();
  if (axis == 0) {
    shape->shape_ = std::make_unique<btCapsuleShapeX>(r, cylinder);
  } else if (axis == 2) {
    shape->shape_ = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  } else {
    shape->shape_ = std::make_unique<btCapsuleShape>(r, cylinder);
  }
  return shape;
}

std::unique_ptr<Shape> Shape::ConvexHull(const std::vector<Vector3>& points, Vector3 scale) {
  if (points.empty()) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  for (Vector3 p : points) hull->addPoint(ToBullet(Vector3::Scale(p, scale)), false);
  // The hull's margin lies outside its points: keep it thin so that hulls rest where they are drawn.
  hull->setMargin(kHullMargin);
  // addPoint was told not to update the bounds, so they are computed once here, after setMargin
  // because they include the margin.
  hull->recalcLocalAabb();
  auto shape = std::make_unique<Shape>();
  shape->shape_ = std::move(hull);
  return shape;
}

std::unique_ptr<Shape> Shape::TriangleMesh(const std::vector<Vector3>& vertices,
                                           const std::vector<int>& triangles, Vector3 scale) {
  auto mesh = std::make_unique<btTriangleMesh>();
  auto vertex = [&](int i) { return ToBullet(Vector3::Scale(vertices[static_cast<std::size_t>(i)], scale)); };
  auto valid = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < vertices.size(); };
  // One or two indices left over at the end are ignored, and a triangle with a bad index is
  // dropped before any vertex is looked up.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (valid(a) && valid(b) && valid(c)) mesh->addTriangle(vertex(a), vertex(b), vertex(c));
  }
  if (mesh->getNumTriangles() == 0) return nullptr;
  auto shape = std::make_unique<Shape>();
  shape->shape_ = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), /*useQuantizedAabbCompression=*/true);
  shape->mesh_ = std::move(mesh);
  return shape;
}

}  // namespace engine::physics
