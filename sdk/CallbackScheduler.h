// Delivers the stand-ins' callbacks after their latency, on the thread their delivery mode names. It is an
// engine system: at the start of every frame it runs the main-thread callbacks that have fallen due and
// starts the worker threads of the worker ones.
//
// Latency counts from the call when the call is made on the main thread, and from the start of the next
// frame when it is made on another thread (the engine's clock is only read on the main thread).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "sdk/Delivery.h"
#include "sdk/Latency.h"

namespace engine {
class Engine;
}

namespace sdk {

class CallbackScheduler final : public engine::EngineSystem {
 public:
  /// Joins the engine's frame loop; the engine must outlive the scheduler or be gone before it goes.
  explicit CallbackScheduler(engine::Engine& engine);
  ~CallbackScheduler() override;
  CallbackScheduler(const CallbackScheduler&) = delete;
  CallbackScheduler& operator=(const CallbackScheduler&) = delete;

  /// Runs `callback` once `latency` has passed, as `delivery` says. `work`, when given, starts at once on a
  /// worker thread (blocking reads belong there); the callback is due only after it has finished, and with
  /// zero latency and WorkerThread delivery it runs on that same thread right after it.
  void Schedule(Latency latency, Delivery delivery, std::function<void()> callback,
                std::function<void()> work = {});
  /// Waits until no worker thread is left, including threads that finishing ones start. Tests call it to
  /// make worker deliveries deterministic; callbacks must not call it.
  void JoinWorkers();
  /// Requests a stop (see stopToken), joins the workers and drops every callback not yet delivered;
  /// nothing is delivered afterwards.
  void Shutdown();
  /// Stop is requested when Shutdown begins: blocking work watches it and gives up at once, so a stalled
  /// read never holds the shutdown.
  std::stop_token stopToken() const { return stop_.get_token(); }
  /// Callbacks waiting for their latency or their work (those with latency Never stay here).
  std::size_t pending() const;

  engine::Phase phase() const override { return engine::Phase::Callbacks; }
  void BeginFrame() override;

 private:
  struct Start {
    int frame = 0;
    std::int64_t scaledTicks = 0;
    std::int64_t unscaledTicks = 0;
  };
  struct Pending {
    Latency latency;
    Delivery delivery;
    std::function<void()> callback;
    std::shared_ptr<std::atomic<bool>> workDone;
    bool started = false;
    Start start;
  };
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }
  static Start Now();
  static bool Due(const Pending& p, const Start& now);
  void StartWorker(std::function<void()> body);
  void ReapFinishedWorkers();
  static void RunGuarded(const std::function<void()>& callback);

  engine::Engine* engine_;
  const std::thread::id mainThread_;
  mutable std::mutex mutex_;
  std::vector<Pending> pending_;
  std::vector<Worker> workers_;
  bool shutDown_ = false;
  std::stop_source stop_;
};

}  // namespace sdk
