/*
 * Holds callbacks until their latency and any work are over, then runs them on the main thread or
 * on a new worker. Schedule runs or starts at once what need not wait and queues the rest in
 * pending_; BeginFrame takes out what is due. One mutex guards the queue, the workers and the
 * shutdown flag, and it is released before callbacks run or threads are joined, because a callback
 * may call Schedule. Construct it on the main thread, since that thread's id decides who may read
 * the clock.
 */
#include "sdk/CallbackScheduler.h"

#include <exception>

#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"

namespace sdk {

CallbackScheduler::CallbackScheduler(engine::Engine& engine)
    : engine_(&engine), mainThread_(std::this_thread::get_id()) {
  engine.AddSystem(*this);
}

CallbackScheduler::~CallbackScheduler() {
  // Workers are joined while the members they may still use through a callback exist.
  Shutdown();
  // A test fixture may end its engine before the services that joined it.
  if (engine::Engine::TryGet() == engine_) engine_->RemoveSystem(*this);
}

// A std::exception leaving a worker's function would end the program, and on the main thread it
// would skip the remaining due callbacks, so it is logged here.
void CallbackScheduler::RunGuarded(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[Services] a callback threw: ") + e.what());
  }
}

CallbackScheduler::Start CallbackScheduler::Now() {
  return {engine::Time::frameCount(), engine::Time::scaledTicks(), engine::Time::unscaledTicks()};
}

// Work and latency run side by side and both must be over. With a latency of 3 frames counted from
// frame 10, the callback is due at frame 13; if its work finishes during frame 15, it goes out at
// frame 16.
bool CallbackScheduler::Due(const Pending& p, const Start& now) {
  // The acquire pairs with the release store in Schedule, so the callback sees everything the work
  // wrote.
  if (p.workDone && !p.workDone->load(std::memory_order_acquire)) return false;
  if (p.delivery == Delivery::MainNextFrame && now.frame <= p.start.frame) return false;
  switch (p.latency.kind) {
    case Latency::Kind::Frames:
      return now.frame >= p.start.frame + static_cast<int>(p.latency.amount);
    case Latency::Kind::ScaledSeconds:
      return now.scaledTicks >= p.start.scaledTicks + engine::TimeState::ToTicks(p.latency.amount);
    case Latency::Kind::UnscaledSeconds:
      return now.unscaledTicks >= p.start.unscaledTicks + engine::TimeState::ToTicks(p.latency.amount);
    case Latency::Kind::Never:
      return false;
  }
  return false;
}

void CallbackScheduler::Schedule(Latency latency, Delivery delivery, std::function<void()> callback,
                                 std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    if (shutDown_) return;
  }
  const bool zero = latency.IsZero();
  // Runs without the lock held, so the callback may itself call Schedule.
  if (!work && zero && delivery == Delivery::Immediate) {
    RunGuarded(callback);
    return;
  }
  if (!work && zero && delivery == Delivery::WorkerThread) {
    StartWorker(std::move(callback));
    return;
  }
  Pending p{latency, delivery, std::move(callback), nullptr, false, {}};
  if (work) {
    p.workDone = std::make_shared<std::atomic<bool>>(false);
    if (zero && delivery == Delivery::WorkerThread) {
      StartWorker([work = std::move(work), callback = std::move(p.callback)] {
        RunGuarded(work);
        RunGuarded(callback);
      });
      return;
    }
    StartWorker([work = std::move(work), done = p.workDone] {
      RunGuarded(work);
      done->store(true, std::memory_order_release);
    });
  }
  // Off the main thread the clock is not read: the entry stays unstarted and BeginFrame sets its
  // start.
  if (OnMainThread()) {
    p.started = true;
    p.start = Now();
  }
  std::lock_guard lock(mutex_);
  // Checked again because Shutdown may have begun since the first check; an entry added after it
  // would never be delivered.
  if (!shutDown_) pending_.push_back(std::move(p));
}

void CallbackScheduler::BeginFrame() {
  ReapFinishedWorkers();
  const Start now = Now();
  // Due entries are moved out under the lock and run after it, in the order they were queued. What
  // a callback queues meanwhile waits for a later BeginFrame.
  std::vector<Pending> due;
  {
    std::lock_guard lock(mutex_);
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (!it->started) {
        // Set back one frame, an entry armed in frame 10 counts from frame 9. The MainNextFrame
        // test in Due then passes at once, and a latency of 1 frame is over in this same frame.
        it->started = true;
        it->start = now;
        // Armed now: a MainNextFrame callback still waits for the next frame.
        if (it->delivery == Delivery::MainNextFrame) --it->start.frame;
      }
      if (Due(*it, now)) {
        due.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (Pending& p : due) {
    if (p.delivery == Delivery::WorkerThread) {
      StartWorker(std::move(p.callback));
    } else {
      RunGuarded(p.callback);
    }
  }
}

void CallbackScheduler::StartWorker(std::function<void()> body) {
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // The thread is started and listed under the lock, so Shutdown either finds it in workers_ or
  // has already set the flag that prevents it.
  std::lock_guard lock(mutex_);
  if (shutDown_) return;
  workers_.push_back({std::thread([body = std::move(body), finished] {
                        RunGuarded(body);
                        finished->store(true, std::memory_order_release);
                      }),
                      finished});
}

void CallbackScheduler::ReapFinishedWorkers() {
  std::vector<Worker> finished;
  {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (it->finished->load(std::memory_order_acquire)) {
        finished.push_back(std::move(*it));
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // These threads have set their flag as their last step, so joining them hardly holds up the
  // frame.
  for (Worker& w : finished) w.thread.join();
}

void CallbackScheduler::JoinWorkers() {
  // A joined worker may have started another through Schedule, so the list is taken again until it
  // is empty. A worker calling this could end up joining itself.
  for (;;) {
    std::vector<Worker> running;
    {
      std::lock_guard lock(mutex_);
      running.swap(workers_);
    }
    if (running.empty()) return;
    for (Worker& w : running) w.thread.join();
  }
}

void CallbackScheduler::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    // The flag goes first: from here no new worker starts, so the loop in JoinWorkers comes to an
    // end.
    shutDown_ = true;
  }
  stop_.request_stop();
  JoinWorkers();
  // Declared before the lock so that it is destroyed after the unlock: the destructors of dropped
  // callbacks run without the mutex held.
  std::vector<Pending> dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(pending_);
}

std::size_t CallbackScheduler::pending() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace sdk
