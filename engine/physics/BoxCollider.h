// A box collider: `size` along the object's local axes, around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size) { SetShapeField(size_, size); }

 private:
  std::unique_ptr<physics::Shape> CreateShape(Vector3 scale, bool onBody) const override;

  Vector3 size_ = Vector3::one();
};

}  // namespace engine
