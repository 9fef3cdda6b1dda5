/*
 * Makes tweens that drive a Transform through its own getters and setters. Moves, scales and
 * rotations share TweenProperty(), paths hand a similar pair of lambdas to Tweens::Path, and
 * shakes build a ShakeTween. Each one holds the transform through a Ref and sets it as target, so
 * the tween is killed once the transform is gone.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>
#include <utility>

#include "engine/object/Ref.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// T is deduced from the getter, the setter and the end value together, so all three must agree
// exactly: Vector3 for positions, scales and Euler angles, Quaternion for rotations. The lambdas
// copy the Ref and the member pointers, as they outlive this call.
template <class T>
TweenHandle TweenProperty(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), T to,
                          float duration) {
  // Through a Ref, not a reference: the caller may bind another target, and then only the Ref keeps a
  // destroyed transform from being touched.
  Ref<Transform> ref(transform);
  return Tweens::To([ref, get] { return ref ? (ref.get()->*get)() : T{}; },
                    [ref, set](T value) {
                      if (Transform* t = ref.get()) (t->*set)(value);
                    },
                    to, duration)
      .SetTarget(ref);
}

// Beyond360 tweens the three angles as plain numbers, so full turns survive. The other mode tweens
// quaternions, which hold an orientation and no turn count: from 0, an end of 720 about one axis
// is no turn at all, and 270 is reached by going 90 degrees the other way.
TweenHandle Rotate(Transform& transform, bool world, Vector3 euler, float duration, RotateMode mode) {
  if (mode == RotateMode::Beyond360) {
    return TweenProperty(transform, world ? &Transform::eulerAngles : &Transform::localEulerAngles,
                         world ? &Transform::SetEulerAngles : &Transform::SetLocalEulerAngles, euler,
                         duration);
  }
  return TweenProperty(transform, world ? &Transform::rotation : &Transform::localRotation,
                       world ? &Transform::SetRotation : &Transform::SetLocalRotation,
                       Quaternion::Euler(euler), duration);
}

// The swings are drawn here, when the tween is made, while the value they are added to is read
// when it starts. A delayed shake therefore swings about wherever the transform is after the
// delay.
TweenHandle Shake(Transform& transform, ShakeTween::Property property, float duration, Vector3 strength,
                  int vibrato, float randomness) {
  return detail::AddTween(
             std::make_shared<ShakeTween>(transform, property, duration, strength, vibrato, randomness))
      .SetTarget(Ref(transform));
}

}  // namespace

TweenHandle DOMove(Transform& transform, Vector3 to, float duration) {
  return TweenProperty(transform, &Transform::position, &Transform::SetPosition, to, duration);
}

// Works in the parent's space, so a parent that moves meanwhile carries the transform along.
TweenHandle DOLocalMove(Transform& transform, Vector3 to, float duration) {
  return TweenProperty(transform, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}

TweenHandle DOScale(Transform& transform, Vector3 to, float duration) {
  return TweenProperty(transform, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}

// Uniform scale: 2 becomes (2, 2, 2), whatever the proportions were before.
TweenHandle DOScale(Transform& transform, float to, float duration) {
  return DOScale(transform, Vector3::one() * to, duration);
}

TweenHandle DORotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode) {
  return Rotate(transform, true, eulerDegrees, duration, mode);
}

TweenHandle DOLocalRotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode) {
  return Rotate(transform, false, eulerDegrees, duration, mode);
}

// Can't go through TweenProperty(), as a path takes a list of points and not one end value. It
// sets the world position, like DOMove.
TweenHandle DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration) {
  Ref<Transform> ref(transform);
  return Tweens::Path([ref] { return ref ? ref->position() : Vector3{}; },
                      [ref](Vector3 p) {
                        if (Transform* t = ref.get()) t->SetPosition(p);
                      },
                      std::move(waypoints), duration)
      .SetTarget(ref);
}

// An axis with strength 0 stays still, since the swing direction is multiplied by `strength` axis
// by axis.
TweenHandle ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                          float randomness) {
  return Shake(transform, ShakeTween::Property::Position, duration, strength, vibrato, randomness);
}

TweenHandle ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                          float randomness) {
  return Shake(transform, ShakeTween::Property::Rotation, duration, strength, vibrato, randomness);
}

}  // namespace engine
