// The controls every tween handle offers: settings, callbacks and play state, chainable.
//
// A handle refers to its tween weakly: once the tween has completed or been killed every setter does
// nothing and every query answers false or 0.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class Self>
class TweenControls {
 public:
  Self SetEase(Ease ease) const {
    return With([&](Tween& t) { t.SetEase(ease); });
  }
  /// Delay, loops and relative apply only before the tween starts and outside sequences.
  Self SetDelay(float seconds) const {
    return With([&](Tween& t) { t.SetDelay(seconds); });
  }
  /// `loops` -1 repeats forever.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
    return With([&](Tween& t) { t.SetLoops(loops, type); });
  }
  /// The end value is an offset from the start value.
  Self SetRelative(bool relative = true) const {
    return With([&](Tween& t) { t.SetRelative(relative); });
  }
  /// Advance by unscaled time, running while the time scale is 0.
  Self SetUpdate(bool unscaled) const {
    return With([&](Tween& t) { t.SetUpdate(unscaled); });
  }
  /// Binds the tween to `target`: Tweens::Kill/Complete(target) find it, and it is killed, never run,
  /// once the target is destroyed.
  Self SetTarget(Ref<Object> target) const {
    return With([&](Tween& t) { t.SetTarget(target); });
  }
  // Each replaces the callback set before.
  Self OnStart(std::function<void()> fn) const {
    return With([&](Tween& t) { t.callbacks().start = std::move(fn); });
  }
  Self OnUpdate(std::function<void()> fn) const {
    return With([&](Tween& t) { t.callbacks().update = std::move(fn); });
  }
  Self OnComplete(std::function<void()> fn) const {
    return With([&](Tween& t) { t.callbacks().complete = std::move(fn); });
  }
  Self OnKill(std::function<void()> fn) const {
    return With([&](Tween& t) { t.callbacks().kill = std::move(fn); });
  }

  /// Jumps to the end value; OnComplete, then OnKill run.
  void Complete() const {
    With([](Tween& t) { t.Complete(); });
  }
  void Kill(bool complete = false) const {
    With([&](Tween& t) { t.Kill(complete); });
  }
  void Pause() const {
    With([](Tween& t) { t.Pause(); });
  }
  void Play() const {
    With([](Tween& t) { t.Play(); });
  }
  bool IsActive() const {
    auto t = Lock();
    return t && t->IsActive();
  }
  bool IsPlaying() const {
    auto t = Lock();
    return t && t->IsPlaying();
  }
  /// Seconds played after the delay, all loops included.
  float Elapsed() const {
    auto t = Lock();
    return t ? t->Elapsed() : 0;
  }
  /// Seconds of all loops, without the delay.
  float Duration() const {
    auto t = Lock();
    return t ? t->Duration() : 0;
  }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

 private:
  friend class SequenceHandle;

  /// The tween until it dies; the manager may hold a dead one until its next update.
  std::shared_ptr<Tween> Lock() const {
    std::shared_ptr<Tween> t = tween_.lock();
    return t && !t->dead() ? t : nullptr;
  }
  template <class Fn>
  Self With(Fn&& fn) const {
    // Held for the call: a callback run by it may make the manager or a sequence let go of the tween.
    if (std::shared_ptr<Tween> t = Lock()) fn(*t);
    return static_cast<const Self&>(*this);
  }

  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
