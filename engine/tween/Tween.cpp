/*
 * Turns a tick count into a loop, a point within that loop and the callbacks due. Advance() and
 * Complete() both end in GoTo(), which runs the start callback, Begin(), Seek(), the update
 * callback and, at the end, the complete callback, in that order. A tween outside a sequence then
 * kills itself. A callback may kill the tween or destroy its target, so GoTo() calls Check() again
 * after the steps that run foreign code.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/app/Time.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

// An exception is logged and stops here, so the step that fired the callback still finishes its
// remaining work.
void SafeCall(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogError("unknown exception in a tween callback");
  }
}

}  // namespace

Tween::Tween(float durationSeconds, Ease ease) : durationTicks_(Ticks(durationSeconds)), ease_(ease) {}

void Tween::SetDelay(float seconds) {
  if (configurable()) delayTicks_ = Ticks(seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
  if (!configurable()) return;
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
}

void Tween::SetRelative(bool relative) {
  if (configurable()) relative_ = relative;
}

void Tween::Complete() {
  if (nested_ || atEnd_ || !Check()) return;
  GoTo(EndTicks(), true);
}

void Tween::Kill(bool complete) {
  if (complete) Complete();
  if (dead_) return;
  // Set before Killed() and the callback run, so that a Kill() from inside either returns at once.
  dead_ = true;
  Killed();
  Fire(callbacks_.kill);
}

float Tween::Elapsed() const {
  if (!IsActive()) return 0;
  return static_cast<float>(TimeState::ToSeconds(std::max<std::int64_t>(0, position_ - delayTicks_)));
}

float Tween::Duration() const {
  if (!IsActive()) return 0;
  if (Endless()) return std::numeric_limits<float>::infinity();
  return static_cast<float>(TimeState::ToSeconds(durationTicks_ * std::max(loops_, 1)));
}

void Tween::Advance(std::int64_t ticks) {
  if (!Check() || paused_) return;
  GoTo(position_ + ticks);
}

float Tween::Eased(std::int64_t ticks) const {
  if (durationTicks_ == 0) return 1;
  return Evaluate(ease_,
                  static_cast<float>(static_cast<double>(ticks) / static_cast<double>(durationTicks_)));
}

void Tween::GoTo(std::int64_t ticks, bool finish) {
  if (!Check()) return;
  const std::int64_t total = TotalTicks();
  ticks = std::clamp<std::int64_t>(ticks, 0, total);
  // A tween not yet begun passes even when it hasn't moved, so one without delay starts on a step
  // of 0 ticks.
  if (begun_ && ticks == position_ && !finish) return;
  position_ = ticks;
  if (ticks < delayTicks_) {
    atEnd_ = false;
    // Reached when a sequence takes the playhead back into the delay; the start value is shown
    // again.
    if (begun_) Seek(0, 0);
    return;
  }
  if (!begun_) {
    begun_ = true;
    Fire(callbacks_.start);
    if (!Check()) return;
    Begin();
  }

  const bool ending = finish || ticks == total;
  const std::int64_t played = ticks - delayTicks_;
  int loop = 0;
  std::int64_t within = durationTicks_;
  if (durationTicks_ > 0) {
    // At the end the playhead sits on the last tick of the last loop, not on the first of the next.
    loop = static_cast<int>((ending ? played - 1 : played) / durationTicks_);
    if (!ending) within = played % durationTicks_;
  }
  // With a duration of 100 and two loops, 130 ticks played is loop 1 at 30, mirrored to 70. At 200
  // it is loop 1 at 100, mirrored to 0, so the yoyo ends on its start value.
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) within = durationTicks_ - within;

  // Set before any callback runs, so that a Complete() from inside one does nothing.
  atEnd_ = ending;
  Seek(within, loop);
  if (!Check()) return;
  Fire(callbacks_.update);
  if (!Check() || !ending) return;
  Fire(callbacks_.complete);
  // A nested tween stays alive, as its sequence may play it again.
  if (!nested_) Kill();
}

// begun_ stays set, so a replay doesn't run the start callback or Begin() again and keeps the
// start value first read.
void Tween::ResetToStart() {
  if (!begun_ || !Check()) return;
  position_ = 0;
  atEnd_ = false;
  Rewind();
}

// More than a query: finding the target gone kills the tween, which runs its kill callback.
bool Tween::Check() {
  if (dead_) return false;
  if (!TargetLost()) return true;
  Kill();
  return false;
}

std::int64_t Tween::Ticks(float seconds) {
  return std::max<std::int64_t>(0, TimeState::ToTicks(seconds));
}

std::int64_t Tween::TotalTicks() const {
  if (Endless()) return kForever;
  return delayTicks_ + durationTicks_ * std::max(loops_, 1);
}

// With no delay and a duration of 100, an endless tween at 250 jumps to 300, and one exactly at
// 200 also goes to 300. Endless() requires a duration above 0, so the division holds.
std::int64_t Tween::EndTicks() const {
  if (!Endless()) return TotalTicks();
  const std::int64_t played = std::max<std::int64_t>(0, position_ - delayTicks_);
  return delayTicks_ + durationTicks_ * (played / durationTicks_ + 1);
}

void Tween::Fire(std::function<void()>& callback) {
  if (!callback) return;
  // Moved out for the call: a callback may replace itself, which must not destroy it while it runs.
  std::function<void()> fn = std::move(callback);
  // A moved-from std::function has an unspecified state; emptying it lets the check after the call
  // tell whether a new callback was set.
  callback = nullptr;
  SafeCall(fn);
  if (!callback) callback = std::move(fn);
}

}  // namespace engine
