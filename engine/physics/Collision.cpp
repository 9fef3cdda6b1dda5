/*
 * Keeps one contact's data for a callback and reaches the object, transform and body through the
 * other collider on each call, so that collider must still be alive.
 */
#include "engine/physics/Collision.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

Collision::Collision(Collider& other, Vector3 relativeVelocity, Vector3 impulse,
                     std::vector<ContactPoint> contacts)
    : other_(&other),
      relativeVelocity_(relativeVelocity),
      impulse_(impulse),
      contacts_(std::move(contacts)) {}

GameObject& Collision::gameObject() const {
  return other_->gameObject();
}

Transform& Collision::transform() const {
  return other_->transform();
}

Rigidbody* Collision::rigidbody() const {
  // Null also once that collider has left the simulation.
  return other_->attachedRigidbody();
}

}  // namespace engine
