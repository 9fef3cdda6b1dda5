/*
 * Narrows a physics ray query to the first hit outside one object's hierarchy.
 */
#include "engine/vehicle/RaycastOutside.h"

#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

std::optional<RaycastHit> RaycastOutside(const Transform& ignored, Vector3 origin, Vector3 direction,
                                         float maxDistance) {
  for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, maxDistance, LayerMask::All(),
                                                   QueryTriggerInteraction::Ignore)) {
    // No distances are compared here, so the nearest-hit result rests on RaycastAll listing hits
    // near to far.
    if (!hit.collider->transform().IsChildOf(ignored)) return hit;
  }
  return std::nullopt;
}

}  // namespace engine
