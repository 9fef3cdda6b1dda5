// A raycast that looks past an object's own colliders: what a car's camera or a walking character
// stands on is never itself.
#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Transform;

/// The nearest solid (non-trigger) hit whose collider is not on `ignored` or under it.
std::optional<RaycastHit> RaycastOutside(const Transform& ignored, Vector3 origin, Vector3 direction,
                                         float maxDistance);

}  // namespace engine
