/*
 * Reads and writes single parts of a transform's position, scale and rotation, tweens its local
 * scale and walks its children. The one-component setters share Replace, which takes a getter and
 * setter pair and puts the whole vector back with one value changed. The three scale tweens differ
 * only in the axes they pass to TweenLocalScale, and SetLayer recurses through GetChilds. No state
 * is kept between calls.
 */
#include "core/TransformExtend.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Base::TransformExtend {
namespace {

using Getter = engine::Vector3 (engine::Transform::*)() const;
using Setter = void (engine::Transform::*)(engine::Vector3);
// Each getter must stay paired with the setter of the same space; mixing world and local would
// write two components back in the wrong space.
constexpr Getter kPosition = &engine::Transform::position;
constexpr Setter kSetPosition = &engine::Transform::SetPosition;
constexpr Getter kLocalPosition = &engine::Transform::localPosition;
constexpr Setter kSetLocalPosition = &engine::Transform::SetLocalPosition;
constexpr Getter kScale = &engine::Transform::localScale;
constexpr Setter kSetScale = &engine::Transform::SetLocalScale;

/// Replaces one component (0 x, 1 y, 2 z) of the vector read by `get` and written by `set`.
void Replace(engine::Transform& t, Getter get, Setter set, int axis, float value) {
  // The engine hands out the vector by value, so changing v alone has no effect until it is passed
  // to the setter.
  engine::Vector3 v = (t.*get)();
  v[axis] = value;
  (t.*set)(v);
}

}  // namespace

float GetPosX(const engine::Transform& t) {
  return t.position().x;
}
float GetPosY(const engine::Transform& t) {
  return t.position().y;
}
float GetPosZ(const engine::Transform& t) {
  return t.position().z;
}
float GetLocalPosX(const engine::Transform& t) {
  return t.localPosition().x;
}
float GetLocalPosY(const engine::Transform& t) {
  return t.localPosition().y;
}
float GetLocalPosZ(const engine::Transform& t) {
  return t.localPosition().z;
}
void SetPosition(engine::Transform& t, float x, float y, float z) {
  t.SetPosition({x, y, z});
}
void SetLocalPosition(engine::Transform& t, float x, float y, float z) {
  t.SetLocalPosition({x, y, z});
}
void SetX(engine::Transform& t, float x) {
  Replace(t, kPosition, kSetPosition, 0, x);
}
void SetY(engine::Transform& t, float y) {
  Replace(t, kPosition, kSetPosition, 1, y);
}
void SetZ(engine::Transform& t, float z) {
  Replace(t, kPosition, kSetPosition, 2, z);
}
void SetLocalX(engine::Transform& t, float x) {
  Replace(t, kLocalPosition, kSetLocalPosition, 0, x);
}
void SetLocalY(engine::Transform& t, float y) {
  Replace(t, kLocalPosition, kSetLocalPosition, 1, y);
}
void SetLocalZ(engine::Transform& t, float z) {
  Replace(t, kLocalPosition, kSetLocalPosition, 2, z);
}
// The step is added along the parent's axis, not the world's: local x 2 with dx -0.5 ends at 1.5.
void AddLocalX(engine::Transform& t, float dx) {
  SetLocalX(t, GetLocalPosX(t) + dx);
}
void AddLocalY(engine::Transform& t, float dy) {
  SetLocalY(t, GetLocalPosY(t) + dy);
}
void AddLocalZ(engine::Transform& t, float dz) {
  SetLocalZ(t, GetLocalPosZ(t) + dz);
}

float GetScaleX(const engine::Transform& t) {
  return t.localScale().x;
}
float GetScaleY(const engine::Transform& t) {
  return t.localScale().y;
}
float GetScaleZ(const engine::Transform& t) {
  return t.localScale().z;
}
void SetScale(engine::Transform& t, float s) {
  t.SetLocalScale({s, s, s});
}
void SetScale(engine::Transform& t, float x, float y, float z) {
  t.SetLocalScale({x, y, z});
}
// Forwards to the Transform overload, so interface elements and plain transforms are scaled by the
// same code.
void SetLocalScale(engine::ui::RectTransform& t, float s) {
  SetScale(t, s);
}
void SetLocalScale(engine::ui::RectTransform& t, float x, float y, float z) {
  SetScale(t, x, y, z);
}
void SetScaleX(engine::Transform& t, float x) {
  Replace(t, kScale, kSetScale, 0, x);
}
void SetScaleY(engine::Transform& t, float y) {
  Replace(t, kScale, kSetScale, 1, y);
}
void SetScaleZ(engine::Transform& t, float z) {
  Replace(t, kScale, kSetScale, 2, z);
}

engine::Vector3 GetRotation(const engine::Transform& t) {
  return t.eulerAngles();
}
engine::Vector3 GetLocalRotation(const engine::Transform& t) {
  engine::Vector3 e = t.localEulerAngles();
  // Only z is made signed: 350 becomes -10, while exactly 180 stays 180. x and y are returned as
  // the engine gives them.
  if (e.z > 180.0f) e.z -= 360.0f;
  return e;
}
float GetRotation2D(const engine::Transform& t) {
  return GetRotation(t).z;
}
float GetLocalRotation2D(const engine::Transform& t) {
  return GetLocalRotation(t).z;
}
void SetRotation(engine::Transform& t, engine::Vector3 eulerAngles) {
  t.SetEulerAngles(eulerAngles);
}
void SetLocalRotation(engine::Transform& t, engine::Vector3 eulerAngles) {
  t.SetLocalEulerAngles(eulerAngles);
}
void SetRotation2D(engine::Transform& t, float z) {
  // The angles are read straight from the engine, so x and y go back as they were read.
  Replace(t, &engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles, 2, z);
}
void SetLocalRotation2D(engine::Transform& t, float z) {
  // Uses the raw local angles and not GetLocalRotation, whose signed z would be overwritten here
  // anyway.
  Replace(t, &engine::Transform::localEulerAngles, &engine::Transform::SetLocalEulerAngles, 2, z);
}

std::vector<engine::Transform*> GetChilds(const engine::Transform& t) {
  std::vector<engine::Transform*> children;
  // The pointers are borrowed from the hierarchy: the list is a snapshot, and an entry is usable
  // only while that child exists.
  children.reserve(static_cast<std::size_t>(t.childCount()));
  for (int i = 0; i < t.childCount(); ++i) children.push_back(&t.GetChild(i));
  return children;
}

namespace {
// One tween of the local scale toward `end` on the chosen axes; the others keep their value.
engine::TweenHandle TweenLocalScale(engine::Transform& t, float end, bool x, bool y, float duration,
                                    std::function<void()> actionOnDone, engine::Ease ease) {
  // The tween outlives this call, so its lambdas hold a Ref, which tests false once the transform
  // is destroyed, and not the reference t.
  engine::Ref<engine::Transform> ref(t);
  engine::Vector3 from = t.localScale();
  // An axis not chosen gets its present value as its end. From scale (1, 2, 1), an x tween to 3
  // aims at (3, 2, 1).
  engine::Vector3 to{x ? end : from.x, y ? end : from.y, from.z};
  engine::TweenHandle handle =
      engine::Tweens::To([ref] { return ref ? ref->localScale() : engine::Vector3{}; },
                         [ref](engine::Vector3 v) {
                           // All three components are written on each step, so a change made
                           // elsewhere to y or z during an x tween is overwritten.
                           if (ref) ref->SetLocalScale(v);
                         },
                         to, duration);
  // The target lets the tween be completed or killed through its object. Earlier tweens on the
  // transform are not ended here; that is left to the caller.
  handle.SetEase(ease).SetTarget(engine::Ref<engine::Object>(t));
  // An empty function is not attached, because calling one would throw.
  if (actionOnDone) handle.OnComplete(std::move(actionOnDone));
  // The handle is returned so that callers can chain further settings, such as a delay or unscaled
  // time, which is not set here.
  return handle;
}
}  // namespace

engine::TweenHandle DOLocalScaleX(engine::Transform& t, float end, float duration,
                                  std::function<void()> actionOnDone, engine::Ease ease) {
  return TweenLocalScale(t, end, true, false, duration, std::move(actionOnDone), ease);
}

engine::TweenHandle DOLocalScaleY(engine::Transform& t, float end, float duration,
                                  std::function<void()> actionOnDone, engine::Ease ease) {
  return TweenLocalScale(t, end, false, true, duration, std::move(actionOnDone), ease);
}

engine::TweenHandle DOLocalScale(engine::Transform& t, float end, float duration,
                                 std::function<void()> actionOnDone, engine::Ease ease) {
  return TweenLocalScale(t, end, true, true, duration, std::move(actionOnDone), ease);
}

void SetLayer(engine::Transform& t, int layer) {
  t.gameObject().layer = layer;
  // The object itself is set first, then each child's subtree; a transform without children gives
  // an empty list and ends the recursion.
  for (engine::Transform* child : GetChilds(t)) SetLayer(*child, layer);
}

}  // namespace Base::TransformExtend
