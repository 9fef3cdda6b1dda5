// Ordered multicast callbacks.
//
// Subscribers run in the order they were added. `Invoke` iterates a snapshot taken when it starts:
// a subscriber added during a notification is called from the next notification on. A subscriber
// removed during a notification is not called again, not even later in the same notification,
// so a destroyed owner is never called back. An exception thrown by a subscriber propagates and
// the remaining subscribers of that notification are not called.
// Add and remove may be called from any thread; Invoke runs on the caller's thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/event/Connection.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Subscribes `callback` after every current subscriber.
  Connection Add(Callback callback) {
    auto slot = std::make_shared<Slot>();
    slot->callback = std::move(callback);
    std::lock_guard lock(state_->mutex);
    slot->id = ++state_->nextId;
    auto next = std::make_shared<Slots>(*state_->slots);
    next->push_back(slot);
    state_->slots = std::move(next);
    return Connection(state_, slot->id);
  }

  void Remove(Connection& connection) { connection.Disconnect(); }

  /// Calls every subscriber of the snapshot, in order.
  void Invoke(Args... args) const {
    std::shared_ptr<const Slots> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      snapshot = state_->slots;
    }
    for (const auto& slot : *snapshot) {
      if (slot->connected.load(std::memory_order_acquire)) slot->callback(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() {
    std::lock_guard lock(state_->mutex);
    for (const auto& slot : *state_->slots) slot->connected.store(false, std::memory_order_release);
    state_->slots = std::make_shared<Slots>();
  }

  std::size_t size() const {
    std::lock_guard lock(state_->mutex);
    return state_->slots->size();
  }
  bool empty() const { return size() == 0; }

 private:
  struct Slot {
    std::uint64_t id = 0;
    Callback callback;
    std::atomic<bool> connected{true};
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  struct State final : detail::Disconnectable {
    mutable std::mutex mutex;
    std::shared_ptr<const Slots> slots = std::make_shared<Slots>();
    std::uint64_t nextId = 0;

    void Disconnect(std::uint64_t id) override {
      std::lock_guard lock(mutex);
      auto next = std::make_shared<Slots>();
      next->reserve(slots->size());
      for (const auto& slot : *slots) {
        if (slot->id == id) {
          slot->connected.store(false, std::memory_order_release);
        } else {
          next->push_back(slot);
        }
      }
      slots = std::move(next);
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace engine
