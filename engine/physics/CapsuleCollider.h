// A capsule collider: `height` end to end (caps included) along the local axis `direction`
// (0 = X, 1 = Y, 2 = Z), `radius` around it, centred on `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { SetShapeField(radius_, radius); }
  float height() const { return height_; }
  void SetHeight(float height) { SetShapeField(height_, height); }
  int direction() const { return direction_; }
  /// Refused (logged) outside 0-2.
  void SetDirection(int axis);

 private:
  std::unique_ptr<physics::Shape> CreateShape(Vector3 scale, bool onBody) const override;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
