/*
 * Builds the sphere's shape: radius 0.5 at scale (1, 3, 2) becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/internal/Shape.h"

namespace engine {

std::unique_ptr<physics::Shape> SphereCollider::CreateShape(Vector3 scale, bool /*onBody*/) const {
  return physics::Shape::Sphere(radius_ * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
