/*
 * Turns an object around the world's vertical axis: swipes add to a pending rotation that is
 * worked off frame by frame, and without one it keeps turning slowly in the last direction.
 */
#include "gameplay/camera/Rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/input/Input.h"

namespace Base::Brimwood {

void Rotation::Start() {
  targetRotation = 0;
  currentScaleSpeed = 1;
  tempDelta = scaleSpeedIdle * speedRotation;
}

void Rotation::ReadTouch() {
  if (engine::Input::touchCount() < 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  const engine::Vector3 at{touch.position.x, touch.position.y, 0};
  if (touch.phase == engine::TouchPhase::Began) {
    firstPos = at;
    lastPos = at;
  } else if (touch.phase == engine::TouchPhase::Moved) {
    // Kept until LateUpdate uses and clears it, so each movement counts once.
    delta = at - lastPos;
    lastPos = at;
  }
}

void Rotation::Turn(float degrees) {
  if (Car) Car->Rotate({0, degrees, 0}, engine::Space::World);
}

void Rotation::LateUpdate() {
  if (isDrag) return;
  ReadTouch();
  if (delta != engine::Vector3{}) {
    temx = delta.x * xSensitivity;
    temy = delta.y * ySensitivity;
    // The swipe's full length with the sign of its horizontal part: -3 across and 4 up give -5.
    const float swipe = std::copysign(std::hypot(temx, temy), temx);
    yPhaseTarget = swipe;
    targetRotation += swipe;
    rotateDir = targetRotation > 0 ? -1 : 1;
    delta = {};
  }
  const float dt = engine::Time::deltaTime();
  const float step = dt * tempDelta;
  if (std::abs(targetRotation) > step) {
    Turn(step * static_cast<float>(rotateDir));
    if (std::abs(targetRotation) < step) {
      targetRotation = 0;
    } else {
      // The direction opposes the pending sign, so this shrinks it towards zero: 30 with a step of
      // 2 turns the object by -2 and leaves 28.
      targetRotation += step * static_cast<float>(rotateDir);
    }
    currentScaleSpeed = scaleSpeedIdle;
    return;
  }
  // Eases the idle speed from scaleSpeedIdle back to 1; the cap stops a long frame from
  // overshooting.
  currentScaleSpeed += (1 - currentScaleSpeed) * std::min(1.0f, 6 * dt);
  Turn(currentScaleSpeed * speedRotation * dt * static_cast<float>(rotateDir));
}

}  // namespace Base::Brimwood
