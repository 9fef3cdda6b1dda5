// Tweens of a Transform: moves, rotations, scale, paths and shakes. Each is bound to its transform as
// target, so Tweens::Kill(Ref(transform)) stops it and it dies with the transform.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class RotateMode {
  Fast,       // the shortest way to the end rotation
  Beyond360,  // each Euler angle runs from its start to the value given: 0 to 720 turns twice
};

TweenHandle DOMove(Transform& transform, Vector3 to, float duration);
TweenHandle DOLocalMove(Transform& transform, Vector3 to, float duration);
/// Tweens the local scale.
TweenHandle DOScale(Transform& transform, Vector3 to, float duration);
TweenHandle DOScale(Transform& transform, float to, float duration);
/// Rotates to the world rotation given by Euler angles in degrees.
TweenHandle DORotate(Transform& transform, Vector3 eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& transform, Vector3 eulerDegrees, float duration,
                          RotateMode mode = RotateMode::Fast);
/// Moves the world position along a Catmull-Rom curve through `waypoints`.
TweenHandle DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration);

/// Shakes the local position by up to `strength` per axis, `vibrato` swings a second, each turning
/// up to `randomness` degrees (0 to 180) away from straight back; ends on the original position.
TweenHandle ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90);
/// Like ShakePosition, for the local rotation; `strength` in degrees per axis.
TweenHandle ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90);

}  // namespace engine
