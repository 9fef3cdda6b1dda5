/*
 * Validates the capsule's axis and scales its dimensions into a shape when the simulation asks for
 * one.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/physics/internal/Shape.h"

namespace engine {

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Debug::LogError("CapsuleCollider direction must be 0 (X), 1 (Y) or 2 (Z)");
    return;
  }
  SetShapeField(direction_, axis);
}

std::unique_ptr<physics::Shape> CapsuleCollider::CreateShape(Vector3 scale, bool /*onBody*/) const {
  // The modulo picks the two other axes: direction 1 reads indices 2 and 0, so scale (2, 3, 4)
  // gives 4.
  float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
  return physics::Shape::Capsule(radius_ * across, height_ * scale[direction_], direction_);
}

}  // namespace engine
