/*
 * Forwards the free tween functions to whichever TweenManager is current. Creators build a shared
 * tween and pass it through AddTween, while the functions that kill, complete or query look up the
 * manager on each call and answer 0 or false without one.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/log/Debug.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace detail {
TweenHandle AddTween(std::shared_ptr<Tween> tween) {
  TweenManager* manager = TweenManager::current();
  if (!manager) {
    Debug::LogError("Tweens: no engine is running");
    return {};
  }
  // The handle is built before the move below leaves `tween` empty.
  TweenHandle handle(tween);
  manager->Add(std::move(tween));
  return handle;
}
}  // namespace detail

namespace Tweens {

TweenHandle Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 std::vector<Vector3> waypoints, float duration) {
  return detail::AddTween(
      std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(waypoints), duration));
}

SequenceHandle NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  // Without a manager the sequence dies here and the handle is inert.
  detail::AddTween(sequence);
  // AddTween's plain handle is dropped because the caller needs the sequence's own handle type to
  // fill it. Passing a copy above keeps `sequence` usable here.
  return SequenceHandle(sequence);
}

// The delay is an otherwise empty sequence with one callback placed at `delay`, so the call is
// killed, completed or given a target like other tweens.
TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  auto sequence = std::make_shared<Sequence>();
  sequence->InsertCallback(delay, std::move(fn));
  sequence->SetUpdate(ignoreTimeScale);
  return detail::AddTween(std::move(sequence));
}

int Kill(const Ref<Object>& target, bool complete) {
  TweenManager* manager = TweenManager::current();
  // `target` is tested before it is dereferenced, so a null one counts as 0 tweens.
  return manager && target ? manager->Kill(*target, complete) : 0;
}

int Complete(const Ref<Object>& target) {
  TweenManager* manager = TweenManager::current();
  return manager && target ? manager->Complete(*target) : 0;
}

bool IsTweening(const Ref<Object>& target) {
  TweenManager* manager = TweenManager::current();
  return manager && target && manager->IsTweening(*target);
}

int KillAll(bool complete) {
  TweenManager* manager = TweenManager::current();
  return manager ? manager->KillAll(complete) : 0;
}

}  // namespace Tweens
}  // namespace engine
