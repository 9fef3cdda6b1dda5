// Tweens: animate a value over time — panel slides and fades, counting numbers, scale punches,
// camera paths, shakes and delayed calls.
//
//   Tweens::To([&] { return bar.fillAmount; }, [&](float v) { bar.fillAmount = v; }, 1.0f, 0.5f)
//       .SetEase(Ease::OutCubic).SetUpdate(/*unscaled*/ true).SetTarget(Ref(bar)).OnComplete(done);
//   Tweens::Complete(Ref(bar));  // jumps to the end and runs OnComplete
//   DelayedCall(2.0f, [this] { RespawnCar(); }).SetTarget(Ref(*this));
//
// Ownership: the engine's TweenManager owns every tween (a sequence owns the tweens added to it).
// Creating one answers a TweenHandle: copyable, safe to keep across frames, inert once the tween has
// completed or been killed. Never keep pointers or references to a tween itself.
//
// Timing: a tween starts from the value it reads when its delay has passed (OnStart runs just
// before). The manager advances tweens once a frame, after the routines and before LateUpdate:
// scaled tweens by Time::deltaTime(), unscaled ones (SetUpdate(true)) by Time::unscaledDeltaTime(),
// in whole clock ticks, so a 0.5 s tween at 60 fps ends on exactly the 30th frame. A tween created in
// Update advances the same frame; one created by a tween callback starts on the next frame. Every
// tween eases with Ease::OutQuad unless told otherwise, except sequences, which run linearly.
//
// Targets: a tween bound to an object with SetTarget (every Transform shortcut binds its transform)
// is killed, never run, once that object is destroyed: its setter is not called again, OnKill runs
// and OnComplete does not. Tweens::Kill/Complete/IsTweening find tweens by target.
//
// Callbacks may kill or complete any tween, their own included, and create new ones; an exception
// thrown by one is logged and the tween goes on. Main thread only.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace detail {
/// Hands `tween` to the current manager; an inert handle (logged) when no engine runs.
TweenHandle AddTween(std::shared_ptr<Tween> tween);
}  // namespace detail

namespace Tweens {

/// Tweens the value `getter` reads to `endValue` over `duration` seconds through `setter`. The value
/// type is the getter's (float, int, Vector2, Vector3, Color, Quaternion or anything TweenValue
/// knows). Bind a target when the getter and setter touch an object.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
requires std::invocable<Setter&, T> TweenHandle To(Getter getter, Setter setter,
                                                   std::type_identity_t<T> endValue, float duration) {
  return detail::AddTween(
      std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(endValue), duration));
}

/// Moves along a Catmull-Rom curve from the current value through `waypoints` (offsets from the
/// start when relative).
TweenHandle Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 std::vector<Vector3> waypoints, float duration);

/// An empty sequence, to be filled with Append, Join, Insert and the callbacks before it starts.
SequenceHandle NewSequence();

/// Calls `fn` after `delay` seconds, of unscaled time unless `ignoreTimeScale` is false. Completing
/// it calls `fn` at once; killing it cancels the call.
TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

/// Kills the tweens of `target`, completing them first (OnComplete runs) when `complete`; answers
/// how many. Nothing happens for a null target.
int Kill(const Ref<Object>& target, bool complete = false);
/// Jumps the tweens of `target` to their end: OnComplete, then OnKill run. Answers how many.
int Complete(const Ref<Object>& target);
bool IsTweening(const Ref<Object>& target);
int KillAll(bool complete = false);

}  // namespace Tweens

using Tweens::DelayedCall;

}  // namespace engine
