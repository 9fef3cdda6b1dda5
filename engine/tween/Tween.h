// The machinery every tween shares: delay, loops, easing, callbacks, target and the playhead.
//
// The playhead counts whole clock ticks, so a tween ends on the frame its duration says. Subclasses say
// what a point of the playhead shows (a value, a path, a shake, a timeline). A Tween is owned by the
// TweenManager or by the Sequence it was added to; game code holds a TweenHandle. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,      // every loop plays from the start
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop carries on from where the last ended
};

class Tween {
 public:
  struct Callbacks {
    std::function<void()> start;     // once, when the delay has passed, before the start value is read
    std::function<void()> update;    // after every step that moved the tween
    std::function<void()> complete;  // on reaching the end (in a sequence: on every pass through it)
    std::function<void()> kill;      // once, when it dies: after completing, or when killed
  };

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  void SetEase(Ease ease) { ease_ = ease; }
  // Delay, loops and relative are ignored once the tween has started or is in a sequence.
  void SetDelay(float seconds);
  /// `loops` below 0 repeats forever; 0 counts as 1.
  void SetLoops(int loops, LoopType type);
  /// The end value is an offset from the start value.
  void SetRelative(bool relative);
  /// Advances by unscaled time, so it runs while the time scale is 0. Ignored in a sequence.
  void SetUpdate(bool unscaled) { unscaled_ = unscaled; }
  /// Once `target` reads null the tween is killed, never run; Tweens::Kill(target) finds it.
  void SetTarget(Ref<Object> target) { target_ = target; }
  Callbacks& callbacks() { return callbacks_; }

  /// Jumps to the end (of the current loop when it loops forever), then OnComplete and OnKill run.
  /// Ignored in a sequence, which drives its tweens itself.
  void Complete();
  /// Stops the tween (completing it first when `complete`); OnKill runs.
  void Kill(bool complete = false);
  /// Not completed or killed, and its target (if it has one) still exists.
  bool IsActive() const { return !dead_ && !TargetLost(); }
  bool IsPlaying() const { return IsActive() && !paused_; }
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  /// Seconds played since the delay ended, all loops included.
  float Elapsed() const;
  /// Seconds of all loops without the delay (infinite when it loops forever).
  float Duration() const;

  bool unscaled() const { return unscaled_; }
  bool nested() const { return nested_; }
  bool dead() const { return dead_; }
  bool HasTarget(const Object& object) const { return target_ && target_->get() == &object; }

  /// Moves the playhead on by `ticks` of its clock, unless paused. The manager calls this.
  void Advance(std::int64_t ticks);

 protected:
  explicit Tween(float durationSeconds, Ease ease = Ease::OutQuad);

  /// A duration or a delay in ticks; a negative one is none.
  static std::int64_t Ticks(float seconds);

  /// Reads the start value; called once, right after OnStart.
  virtual void Begin() {}
  /// Shows the point `ticks` into loop `loop`, in [0, durationTicks()]; the backward loops of a yoyo
  /// arrive mirrored already.
  virtual void Seek(std::int64_t ticks, int loop) = 0;
  /// Jumps back to the start without playing the way there (a sequence restarting).
  virtual void Rewind() { Seek(0, 0); }
  /// Called once when the tween dies, before OnKill.
  virtual void Killed() {}

  /// Eased progress of the point `ticks` into a loop.
  float Eased(std::int64_t ticks) const;
  std::int64_t durationTicks() const { return durationTicks_; }
  void SetDurationTicks(std::int64_t ticks) { durationTicks_ = ticks; }
  Ease ease() const { return ease_; }
  LoopType loopType() const { return loopType_; }
  bool relative() const { return relative_; }
  /// Timing may still change: not started, not in a sequence, not dead.
  bool configurable() const { return !begun_ && !nested_ && !dead_; }

 private:
  friend class Sequence;

  /// Moves the playhead to `ticks` since creation (delay included), running the callbacks that the
  /// move passes; with `finish` the point is treated as the end.
  void GoTo(std::int64_t ticks, bool finish = false);
  /// Back to the state before the delay, showing the start value (a restarting sequence).
  void ResetToStart();
  /// False when dead; kills the tween first when its target is gone.
  bool Check();
  bool TargetLost() const { return target_ && !*target_; }
  bool Endless() const { return loops_ < 0 && durationTicks_ > 0; }
  std::int64_t TotalTicks() const;
  /// Where Complete() jumps to.
  std::int64_t EndTicks() const;
  void Fire(std::function<void()>& callback);

  std::int64_t durationTicks_;
  std::int64_t delayTicks_ = 0;
  std::int64_t position_ = 0;  // ticks since creation, delay included
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_;
  std::optional<Ref<Object>> target_;
  Callbacks callbacks_;
  bool relative_ = false;
  bool unscaled_ = false;
  bool paused_ = false;
  bool begun_ = false;
  bool atEnd_ = false;
  bool nested_ = false;
  bool dead_ = false;
};

}  // namespace engine
