// The script of one stand-in operation: the delivery mode of its callback and the outcomes it answers,
// first a queue answered once each in order, then a repeated outcome. Safe to use from any thread.
#pragma once

#include <deque>
#include <mutex>

#include "sdk/Delivery.h"
#include "sdk/Outcome.h"

namespace sdk {

class Script {
 public:
  explicit Script(Delivery delivery = Delivery::Immediate) : delivery_(delivery) {}
  Script(const Script& other);
  Script& operator=(const Script& other);

  Script& SetDelivery(Delivery delivery);
  Delivery delivery() const;
  /// The outcome answered whenever the queue is empty (initially an immediate success).
  Script& Repeat(Outcome outcome);
  /// Appends an outcome answered once, after the ones queued before it.
  Script& Queue(Outcome outcome);
  /// The next outcome: the queue's front (removed), else the repeated one.
  Outcome Next();
  std::size_t queued() const;

 private:
  mutable std::mutex mutex_;
  Delivery delivery_;
  std::deque<Outcome> queue_;
  Outcome repeat_;
};

}  // namespace sdk
