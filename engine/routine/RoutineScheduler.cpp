/*
 * Drives coroutines from the frame loop. Each started routine has one entry, shared by all the
 * routines nested in it; its leaf is the innermost coroutine, the one to resume. A co_await on a
 * wait stores the wait and the leaf in the entry through Suspend, and a later tick tests that wait
 * and resumes the leaf. Stopping only marks an entry; Sweep destroys it, and with it the coroutine
 * frames, once no routine is executing.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/object/AsyncOperation.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Object& owner) {
  if (!routine.valid()) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = ++nextId_;
  entry->owner = Ref<Object>(owner);
  entry->routine = std::move(routine);
  // Must be set before the first Resume: Suspend finds the entry through the promise and records
  // nothing without it. The entry is on the heap, so its address holds while the vector grows.
  entry->routine.handle().promise().entry = entry.get();
  entry->leaf = entry->routine.handle();
  RoutineEntry& e = *entry;
  entries_.push_back(std::move(entry));
  Resume(e);
  RoutineHandle handle{e.id};
  if (e.finished || e.stopped) {
    handle = {};
    Forget(e);
  }
  return handle;
}

// A routine that stops itself runs on to its next suspension, since Sweep does nothing while one
// executes. Ids start at 1, so an empty handle matches no entry.
void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_) {
    if (e->id == handle.id) e->stopped = true;
  }
  Sweep();
}

void RoutineScheduler::StopAll(const Object& owner) {
  for (auto& e : entries_) {
    if (e->owner.get() == &owner) e->stopped = true;
  }
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->finished && !e->stopped; });
}

int RoutineScheduler::CountFor(const Object& owner) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->owner.get() == &owner && !e->finished && !e->stopped;
  }));
}

bool RoutineScheduler::Ready(const RoutineEntry& e, bool endOfFrame) const {
  if (e.finished || e.stopped || e.running) return false;
  if (!e.owner) return false;
  const int frame = Time::frameCount();
  // A wait begun earlier in frame 10 is over at the end of frame 10; one begun in that
  // end-of-frame pass holds until the end of frame 11.
  if (endOfFrame) {
    return std::holds_alternative<EndOfFrame>(e.wait) &&
           !(e.suspendedAtEndOfFrame && frame == e.suspendFrame);
  }
  if (frame <= e.suspendFrame) return false;
  return std::visit(
      [&](const auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, std::monostate> || std::is_same_v<W, NextFrame>) {
          return true;
        } else if constexpr (std::is_same_v<W, EndOfFrame>) {
          return false;
        } else if constexpr (std::is_same_v<W, detail::WaitTime>) {
          return (w.realtime ? Time::unscaledTicks() : Time::scaledTicks()) >= w.until;
        } else if constexpr (std::is_same_v<W, detail::WaitPredicate>) {
          bool value = w.predicate ? w.predicate() : true;
          return w.until ? value : !value;
        } else if constexpr (std::is_same_v<W, detail::WaitAsync>) {
          return !w.operation || w.operation->isDone();
        } else {
          // Ended routines count as not running even before they are swept, so a waiter later in
          // the list resumes in the same tick and an earlier one in the next.
          return !IsRunning(w.handle);
        }
      },
      e.wait);
}

// The wait is cleared first because the routine may store a new one through Suspend before
// resume() returns. The end is judged by the root coroutine: a nested one finishing does not
// finish the entry.
void RoutineScheduler::Resume(RoutineEntry& e) {
  e.wait = std::monostate{};
  e.running = true;
  ++depth_;
  e.leaf.resume();
  --depth_;
  e.running = false;
  if (e.routine.handle().done()) e.finished = true;
}

void RoutineScheduler::Tick() {
  // Entries started during the tick are appended; they suspended this frame and are not ready.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (Ready(*entries_[i], false)) Resume(*entries_[i]);
  }
  Sweep();
}

void RoutineScheduler::TickEndOfFrame() {
  // Suspend copies this flag into the entry, which is how Ready tells the two kinds of EndOfFrame
  // wait apart.
  atEndOfFrame_ = true;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (Ready(*entries_[i], true)) Resume(*entries_[i]);
  }
  atEndOfFrame_ = false;
  Sweep();
}

void RoutineScheduler::Forget(const RoutineEntry& e) {
  // Inside a tick the entries are walked by index; the tick's sweep takes it then.
  if (depth_ > 0 || e.running) return;
  // Searched from the back: it is the newest entry, or just before the routines it started.
  auto it = std::find_if(entries_.rbegin(), entries_.rend(), [&](const auto& p) { return p.get() == &e; });
  // A reverse iterator's base() is one past its element, so the next one's base() is the element
  // itself.
  if (it != entries_.rend()) entries_.erase(std::next(it).base());
}

void RoutineScheduler::Sweep() {
  // Never destroy a frame that is executing: it is destroyed once it suspends and the tick sweeps.
  if (depth_ > 0) return;
  // Destroying the root frame also destroys the nested ones, as each Routine being awaited is held
  // by the frame that awaits it.
  std::erase_if(entries_,
                [](const auto& e) { return !e->running && (e->finished || e->stopped || !e->owner); });
}

namespace detail {

void Suspend(Routine::Handle h, Wait wait) {
  RoutineEntry* e = h.promise().entry;
  if (!e) return;
  e->suspendFrame = Time::frameCount();
  e->suspendedAtEndOfFrame = RoutineScheduler::current() && RoutineScheduler::current()->atEndOfFrame();
  e->wait = std::move(wait);
  e->leaf = h;
}

Wait MakeWait(NextFrame w) {
  return w;
}
Wait MakeWait(EndOfFrame w) {
  return w;
}
Wait MakeWait(const WaitForSeconds& w) {
  // The deadline is fixed when the wait is made, on the same clock that Ready later compares it
  // with.
  return WaitTime{Time::scaledTicks() + TimeState::ToTicks(w.seconds), false};
}
Wait MakeWait(const WaitForSecondsRealtime& w) {
  return WaitTime{Time::unscaledTicks() + TimeState::ToTicks(w.seconds), true};
}
Wait MakeWait(WaitUntil w) {
  return WaitPredicate{std::move(w.predicate), true};
}
Wait MakeWait(WaitWhile w) {
  return WaitPredicate{std::move(w.predicate), false};
}
Wait MakeWait(WaitForRoutine w) {
  return w;
}
Wait MakeWait(std::shared_ptr<AsyncOperation> operation) {
  return WaitAsync{std::move(operation)};
}

}  // namespace detail

// Hands control straight to the awaiting parent within the same Resume call. A root has no parent,
// and an entry finished by an exception must not go on, so both return to Resume through the no-op
// coroutine.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && p.entry && !p.entry->finished) {
    p.entry->leaf = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to sort it by type; both handlers below keep it from reaching the frame loop.
    throw;
  } catch (const std::exception& ex) {
    Debug::LogException(ex);
  } catch (...) {
    Debug::LogError("Routine ended by an unknown exception");
  }
  // The whole routine ends: a parent waiting on this one is not resumed.
  if (entry) entry->finished = true;
}

// The nested routine takes over its parent's entry, so its waits are recorded there and stopping
// the entry ends both. It was created suspended; returning its handle starts it now.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.entry = parent.promise().entry;
  child.continuation = parent;
  if (child.entry) child.entry->leaf = handle_;
  return handle_;
}

}  // namespace engine
