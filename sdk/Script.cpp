/*
 * Keeps one operation's outcomes and delivery mode behind a mutex that each method here takes, so
 * a test can change the script while calls draw from it. Next empties the queue before it falls
 * back to the repeated outcome.
 */
#include "sdk/Script.h"

namespace sdk {

Script::Script(const Script& other) {
  std::lock_guard lock(other.mutex_);
  delivery_ = other.delivery_;
  queue_ = other.queue_;
  repeat_ = other.repeat_;
}

Script& Script::operator=(const Script& other) {
  if (this == &other) return *this;
  // Locks both mutexes without deadlock even if another thread assigns the other way round. The
  // self-assignment test above keeps one mutex from being locked twice.
  std::scoped_lock lock(mutex_, other.mutex_);
  delivery_ = other.delivery_;
  queue_ = other.queue_;
  repeat_ = other.repeat_;
  return *this;
}

Script& Script::SetDelivery(Delivery delivery) {
  std::lock_guard lock(mutex_);
  delivery_ = delivery;
  return *this;
}

Delivery Script::delivery() const {
  std::lock_guard lock(mutex_);
  return delivery_;
}

Script& Script::Repeat(Outcome outcome) {
  std::lock_guard lock(mutex_);
  repeat_ = std::move(outcome);
  return *this;
}

Script& Script::Queue(Outcome outcome) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(outcome));
  return *this;
}

Outcome Script::Next() {
  std::lock_guard lock(mutex_);
  // Returns a copy, so the repeated outcome never runs out.
  if (queue_.empty()) return repeat_;
  Outcome next = std::move(queue_.front());
  queue_.pop_front();
  return next;
}

std::size_t Script::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace sdk
