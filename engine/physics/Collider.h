// Base of the collider components: a shape in the simulation while enabled and active, moving with the
// nearest Rigidbody on its object or an ancestor, static without one.
#pragma once

#include <memory>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Rigidbody;

namespace physics {
class Shape;
class Simulation;
struct ColliderState;
}  // namespace physics

/// A static collider moved by code is picked up at the next step. Shapes follow the transform's lossy
/// scale.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  /// A trigger reports overlaps (OnTriggerEnter/Exit) and never pushes anything.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { SetShapeField(isTrigger_, trigger); }
  /// Offset of the shape in the object's local space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center) { SetShapeField(center_, center); }

  /// The body this collider moves with, or nullptr when it is static or not in the simulation.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  /// Rebuilds the shape after a field it is made from changed.
  void ShapeChanged();
  /// Sets a field the shape is made from, rebuilding the shape when the value changes.
  template <class T>
  void SetShapeField(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    ShapeChanged();
  }

 private:
  friend class physics::Simulation;
  /// The shape at this lossy scale (absolute values), or nullptr when there is nothing to collide with.
  /// `onBody`: the collider moves with a Rigidbody.
  virtual std::unique_ptr<physics::Shape> CreateShape(Vector3 scale, bool onBody) const = 0;

  bool isTrigger_ = false;
  Vector3 center_;
  physics::ColliderState* state_ = nullptr;  // owned by the simulation while registered
};

}  // namespace engine
