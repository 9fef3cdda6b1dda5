// Drives the garage and menu camera through its named states ("Default", "Car", "Character",
// "FreeLockPaint", "Wheel"), putting the free-look cameras of the car and paint views at their poses.
#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Base::Brimwood {

class AnimationController;

class StateDrivenCameraController : public engine::Behaviour {
 public:
  static constexpr engine::Vector3 kCarViewPosition{1.27f, 1.63f, 6.28f};
  static constexpr engine::Vector3 kPaintViewPosition{2.67f, 2.48f, 6.95f};
  /// Degrees about the vertical of the paint view.
  static constexpr float kPaintViewYaw = 101;

  engine::Ref<AnimationController> _animatorCM;
  /// The menu scene's garage camera controller, whose children "Car" and "FreeLockPaint" carry the
  /// free-look cameras of those views.
  engine::Ref<engine::Transform> garaCMController;

  /// Plays the state; "Car" and "FreeLockPaint" also place their free-look camera.
  void ChangeState(std::string_view stateName);
};

}  // namespace Base::Brimwood
