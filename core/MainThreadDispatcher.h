// The queue through which work from service threads reaches the main thread. Enqueue may be called from
// any thread; the dispatcher runs everything queued so far in its Update, in call order.
//
// The drain holds the queue's re-entrant lock until the queue is empty: work that a running action
// enqueues from the main thread runs in the same drain, while other threads wait for the drain to end.
// An action therefore must not wait for another thread that enqueues.
#pragma once

#include <functional>
#include <mutex>
#include <queue>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Base {

class MainThreadDispatcher : public engine::Behaviour {
 public:
  /// Set by scene assembly: the dispatcher then survives scene loads.
  bool dontDestroyOnLoad = false;

  static inline engine::Ref<MainThreadDispatcher> instance;

  /// Queues a routine to be started on the dispatcher's object during the next drain.
  static void Enqueue(engine::Routine routine);
  /// Queues an action, run through a routine during the next drain; what it throws is logged.
  static void Enqueue(std::function<void()> action);

  /// The first dispatcher becomes `instance` (for good with `dontDestroyOnLoad`, else for its scene); a
  /// later one destroys its object.
  void Awake() override;
  void Update() override;

 private:
  static inline std::recursive_mutex queueLock_;
  static inline std::queue<std::function<void()>> _executionQueue;
};

}  // namespace Base
