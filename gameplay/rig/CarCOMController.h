// Air stability: in the air the car's centre-of-mass point moves forward and a down force pushes there,
// so the car pitches nose-first and is pressed down; on the ground the point goes back.
#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class CarController;
class Transform;
}  // namespace engine

namespace Base::Brimwood {

class CarCOMController : public engine::Behaviour {
 public:
  /// The point's local forward coordinate while airborne.
  static constexpr float kAirborneForward = 0.6f;

  engine::Ref<engine::CarController> carControllerV3;
  /// The car's centre-of-mass point.
  engine::Ref<engine::Transform> carCOM;
  /// Its local position at start.
  engine::Vector3 originCOMPosition;
  /// Newtons, along the car's local down, while airborne.
  float downForce = 300;

  /// Takes the car's centre-of-mass point.
  void OnEnable() override;
  /// Remembers the point's local position.
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace Base::Brimwood
