// A stand-in chase camera for the placeholder car: stays behind and above its target's heading and
// eases after it, looking a little ahead of it.
#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace scenes {

class FollowCamera final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  float distance = 9;
  float height = 3.5f;
  /// Fraction of the remaining way covered per second (frame-rate independent).
  float stiffness = 0.985f;

  /// Jumps straight to the resting place behind the target.
  void Snap();
  void LateUpdate() override;

 private:
  engine::Vector3 Wanted() const;
};

}  // namespace scenes
