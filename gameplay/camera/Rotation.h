// The garage turntable: a swipe spins the car fast by the swipe's length, then it eases back to a slow
// idle spin in the direction of the last swipe.
#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Base::Brimwood {

class Rotation : public engine::Behaviour {
 public:
  /// The object turned.
  engine::Ref<engine::Transform> Car;
  /// Idle spin, degrees per second.
  float speedRotation = 10;
  /// A swipe turns this many times faster than the idle spin.
  float scaleSpeedIdle = 10;
  /// While set the turntable ignores input and does not turn.
  bool isDrag = false;
  engine::Vector3 lastPos;
  engine::Vector3 firstPos;
  /// The last movement of the touch, pixels.
  engine::Vector3 delta;
  float yPhaseTarget = 0;
  float xPhaseTarget = 0;
  float xSensitivity = 0.1f;
  float ySensitivity = 0.1f;
  /// +1 or -1.
  std::int32_t rotateDir = 1;
  float currentScaleSpeed = 1;
  float temx = 0;
  float temy = 0;
  /// Turning speed for swipes, degrees per second.
  float tempDelta = 0;
  /// Degrees still to turn.
  float targetRotation = 0;

  void Start() override;
  void LateUpdate() override;

 private:
  void ReadTouch();
  void Turn(float degrees);
};

}  // namespace Base::Brimwood
