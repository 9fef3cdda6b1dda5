// Routines: C++20 coroutines run by the frame loop, owned by a behaviour.
//
//   Routine Blink(Image& icon) { icon.SetAlpha(0); co_await WaitForSecondsRealtime{0.2f}; icon.SetAlpha(1); }
//   behaviour.StartCoroutine(Blink(icon));
//
// StartCoroutine runs the routine at once, up to its first suspension. A suspended routine is resumed
// on a later frame, after Update (EndOfFrame: at the end of the frame), never in the frame it
// suspended in. `co_await OtherRoutine()` runs the other routine at once and continues when it ends.
// A routine is destroyed, never resumed, when its behaviour is disabled or destroyed or when it is
// stopped; an exception escaping it is logged and ends it. Coroutine lambdas must not capture: pass
// what they need as parameters, which the coroutine frame copies.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class AsyncOperation;
struct RoutineEntry;

/// Identifies a started routine; empty when the start was refused or it already ended.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }

  // Awaiting a routine from another routine runs it as a nested step.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

/// Resume on the next frame.
struct NextFrame {};
/// Resume at the end of this frame (the next one when already there).
struct EndOfFrame {};
/// Resume once `seconds` of scaled time have passed.
struct WaitForSeconds {
  float seconds;
};
/// Resume once `seconds` of unscaled time have passed (runs while the time scale is 0).
struct WaitForSecondsRealtime {
  float seconds;
};
/// Resume on the first later frame on which the predicate is true.
struct WaitUntil {
  std::function<bool()> predicate;
};
/// Resume on the first later frame on which the predicate is false.
struct WaitWhile {
  std::function<bool()> predicate;
};
/// Resume once another started routine has ended.
struct WaitForRoutine {
  RoutineHandle handle;
};

namespace detail {
struct WaitTime {
  std::int64_t until;
  bool realtime;
};
struct WaitPredicate {
  std::function<bool()> predicate;
  bool until;
};
struct WaitAsync {
  std::shared_ptr<AsyncOperation> operation;
};
using Wait =
    std::variant<std::monostate, NextFrame, EndOfFrame, WaitTime, WaitPredicate, WaitAsync, WaitForRoutine>;

/// Records what the suspending routine waits for.
void Suspend(Routine::Handle h, Wait wait);

template <class W>
struct Awaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { Suspend(h, std::move(wait)); }
  void await_resume() const noexcept {}
};
Wait MakeWait(NextFrame);
Wait MakeWait(EndOfFrame);
Wait MakeWait(const WaitForSeconds& w);
Wait MakeWait(const WaitForSecondsRealtime& w);
Wait MakeWait(WaitUntil w);
Wait MakeWait(WaitWhile w);
Wait MakeWait(WaitForRoutine w);
Wait MakeWait(std::shared_ptr<AsyncOperation> operation);
}  // namespace detail

inline detail::Awaiter<NextFrame> operator co_await(NextFrame w) {
  return {detail::MakeWait(w)};
}
inline detail::Awaiter<EndOfFrame> operator co_await(EndOfFrame w) {
  return {detail::MakeWait(w)};
}
inline detail::Awaiter<WaitForSeconds> operator co_await(WaitForSeconds w) {
  return {detail::MakeWait(w)};
}
inline detail::Awaiter<WaitForSecondsRealtime> operator co_await(WaitForSecondsRealtime w) {
  return {detail::MakeWait(w)};
}
inline detail::Awaiter<WaitUntil> operator co_await(WaitUntil w) {
  return {detail::MakeWait(std::move(w))};
}
inline detail::Awaiter<WaitWhile> operator co_await(WaitWhile w) {
  return {detail::MakeWait(std::move(w))};
}
inline detail::Awaiter<WaitForRoutine> operator co_await(WaitForRoutine w) {
  return {detail::MakeWait(w)};
}
inline detail::Awaiter<AsyncOperation> operator co_await(std::shared_ptr<AsyncOperation> op) {
  return {detail::MakeWait(std::move(op))};
}

}  // namespace engine
