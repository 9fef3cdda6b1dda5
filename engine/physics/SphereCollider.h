// A sphere collider of `radius` around `center`; the largest axis of the lossy scale scales the radius.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { SetShapeField(radius_, radius); }

 private:
  std::unique_ptr<physics::Shape> CreateShape(Vector3 scale, bool onBody) const override;

  float radius_ = 0.5f;
};

}  // namespace engine
