/*
 * Hands the simulation a box as half extents: size 2 at scale 3 gives 3.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/Shape.h"

namespace engine {

std::unique_ptr<physics::Shape> BoxCollider::CreateShape(Vector3 scale, bool /*onBody*/) const {
  return physics::Shape::Box(Vector3::Scale(size_, scale) * 0.5f);
}

}  // namespace engine
