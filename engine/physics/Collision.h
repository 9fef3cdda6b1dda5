// What OnCollisionEnter/Exit tells a behaviour about the collider it touched (or stopped touching).
// Only valid during the callback.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
 public:
  Collision(Collider& other, Vector3 relativeVelocity, Vector3 impulse, std::vector<ContactPoint> contacts);

  /// The other collider.
  Collider& collider() const { return *other_; }
  GameObject& gameObject() const;
  Transform& transform() const;
  /// The other collider's body, or nullptr when it is static.
  Rigidbody* rigidbody() const;

  /// Velocity of the other body relative to this one just before the step that made the contact
  /// (a static side counts as still; zero on exit).
  Vector3 relativeVelocity() const { return relativeVelocity_; }
  /// Total impulse the solver applied to this object for the contact, in N·s (zero on exit).
  Vector3 impulse() const { return impulse_; }
  /// The contact points, empty on exit.
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  const ContactPoint& GetContact(int index) const { return contacts_.at(static_cast<std::size_t>(index)); }

 private:
  Collider* other_;
  Vector3 relativeVelocity_;
  Vector3 impulse_;
  std::vector<ContactPoint> contacts_;
};

}  // namespace engine
