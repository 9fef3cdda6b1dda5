/*
 * Turns work queued from any thread into coroutines of the live dispatcher. Both Enqueue forms end
 * in one queue of callables, a plain action being wrapped in a routine first. Update takes the
 * entries out one by one and calls them, and each call only starts its routine on the instance
 * registered at that moment.
 */
#include "core/MainThreadDispatcher.h"

#include <memory>
#include <utility>

#include "core/SingleInstance.h"
#include "engine/log/Debug.h"

namespace Base {
namespace {

engine::Routine RunAction(std::function<void()> action) {
  action();
  co_return;
}

}  // namespace

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  // A Routine is move-only and std::function wants a copyable callable: share the routine instead.
  auto held = std::make_shared<engine::Routine>(std::move(routine));
  std::lock_guard lock(queueLock_);
  _executionQueue.push([held] {
    MainThreadDispatcher* dispatcher = instance.get();
    if (dispatcher == nullptr) {
      engine::Debug::LogWarning("MainThreadDispatcher is gone; a queued routine was dropped");
      return;
    }
    // Moves the routine out of its shared holder, so an entry can be called only once.
    dispatcher->StartCoroutine(std::move(*held));
  });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  Enqueue(RunAction(std::move(action)));
}

void MainThreadDispatcher::Awake() {
  ClaimInstance(instance, *this,
                dontDestroyOnLoad ? InstanceRule::FirstWinsAndPersists : InstanceRule::FirstWinsForScene);
}

void MainThreadDispatcher::Update() {
  std::lock_guard lock(queueLock_);
  while (!_executionQueue.empty()) {
    // Taken out and popped before the call, since the action may push new entries onto this same
    // queue.
    std::function<void()> action = std::move(_executionQueue.front());
    _executionQueue.pop();
    action();
  }
}

}  // namespace Base
