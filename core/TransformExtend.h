// One-line helpers on transforms: single coordinates of position and scale, Euler rotations and the
// hierarchy. Scales are local; "Local" names mean the parent's space, the others world space.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace Base::TransformExtend {

float GetPosX(const engine::Transform& t);
float GetPosY(const engine::Transform& t);
float GetPosZ(const engine::Transform& t);
float GetLocalPosX(const engine::Transform& t);
float GetLocalPosY(const engine::Transform& t);
float GetLocalPosZ(const engine::Transform& t);
void SetPosition(engine::Transform& t, float x, float y, float z);
void SetLocalPosition(engine::Transform& t, float x, float y, float z);
void SetX(engine::Transform& t, float x);
void SetY(engine::Transform& t, float y);
void SetZ(engine::Transform& t, float z);
void SetLocalX(engine::Transform& t, float x);
void SetLocalY(engine::Transform& t, float y);
void SetLocalZ(engine::Transform& t, float z);
void AddLocalX(engine::Transform& t, float dx);
void AddLocalY(engine::Transform& t, float dy);
void AddLocalZ(engine::Transform& t, float dz);

float GetScaleX(const engine::Transform& t);
float GetScaleY(const engine::Transform& t);
float GetScaleZ(const engine::Transform& t);
/// Sets (s, s, s).
void SetScale(engine::Transform& t, float s);
void SetScale(engine::Transform& t, float x, float y, float z);
void SetScaleX(engine::Transform& t, float x);
void SetScaleY(engine::Transform& t, float y);
void SetScaleZ(engine::Transform& t, float z);
/// The interface's forms: an element's local scale, as SetScale sets it.
void SetLocalScale(engine::ui::RectTransform& t, float s);
void SetLocalScale(engine::ui::RectTransform& t, float x, float y, float z);

/// World Euler angles, each in [0, 360).
engine::Vector3 GetRotation(const engine::Transform& t);
/// Local Euler angles, with z above 180 brought to z - 360 so that a 2D tilt reads signed.
engine::Vector3 GetLocalRotation(const engine::Transform& t);
/// The z angle of GetRotation.
float GetRotation2D(const engine::Transform& t);
/// The z angle of GetLocalRotation (signed).
float GetLocalRotation2D(const engine::Transform& t);
void SetRotation(engine::Transform& t, engine::Vector3 eulerAngles);
void SetLocalRotation(engine::Transform& t, engine::Vector3 eulerAngles);
/// Replaces the world z angle, keeping x and y.
void SetRotation2D(engine::Transform& t, float z);
/// Replaces the local z angle, keeping x and y.
void SetLocalRotation2D(engine::Transform& t, float z);

/// Tweens the local x scale to `end`, keeping y and z; `actionOnDone` (when given) runs at the end.
engine::TweenHandle DOLocalScaleX(engine::Transform& t, float end, float duration,
                                  std::function<void()> actionOnDone = {},
                                  engine::Ease ease = engine::Ease::OutQuad);
/// Tweens the local y scale to `end`, keeping x and z.
engine::TweenHandle DOLocalScaleY(engine::Transform& t, float end, float duration,
                                  std::function<void()> actionOnDone = {},
                                  engine::Ease ease = engine::Ease::OutQuad);
/// Tweens the local x and y scale to `end`, keeping z.
engine::TweenHandle DOLocalScale(engine::Transform& t, float end, float duration,
                                 std::function<void()> actionOnDone = {},
                                 engine::Ease ease = engine::Ease::OutQuad);

/// The direct children, in order.
std::vector<engine::Transform*> GetChilds(const engine::Transform& t);
/// Sets the layer of the transform's object and of all its descendants.
void SetLayer(engine::Transform& t, int layer);

}  // namespace Base::TransformExtend
