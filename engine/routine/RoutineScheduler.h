// Runs the started routines of a world: resumes those whose wait is over, in the order they were
// started, and destroys those that ended or were stopped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/util/CurrentInstance.h"

namespace engine {

struct RoutineEntry {
  std::uint64_t id = 0;
  Routine routine;  // owns the root frame (and through it every nested frame)
  std::coroutine_handle<> leaf;
  detail::Wait wait;
  Ref<Object> owner;
  int suspendFrame = 0;
  bool suspendedAtEndOfFrame = false;  // an EndOfFrame wait begun there waits for the next frame's
  bool running = false;
  bool finished = false;
  bool stopped = false;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler* current() { return CurrentInstance<RoutineScheduler>::get(); }

  /// Runs `routine` up to its first suspension; an empty handle when it has already ended.
  RoutineHandle Start(Routine routine, Object& owner);
  void Stop(RoutineHandle handle);
  void StopAll(const Object& owner);
  bool IsRunning(RoutineHandle handle) const;
  int CountFor(const Object& owner) const;

  /// After Update: resumes routines waiting on frames, time, predicates, loads and other routines.
  void Tick();
  /// At the end of the frame: resumes routines waiting for it.
  void TickEndOfFrame();
  bool atEndOfFrame() const { return atEndOfFrame_; }

 private:
  bool Ready(const RoutineEntry& e, bool endOfFrame) const;
  void Resume(RoutineEntry& e);
  /// Removes `e`, a routine that ended as it started, unless a tick is walking the entries.
  void Forget(const RoutineEntry& e);
  void Sweep();

  CurrentInstance<RoutineScheduler> current_{this};
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  std::uint64_t nextId_ = 0;
  int depth_ = 0;
  bool atEndOfFrame_ = false;
};

}  // namespace engine
