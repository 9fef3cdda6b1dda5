// One network initialisation at a time, retried with back-off: an attempt that has not completed within
// its time-out is followed by another after 2^min(6, attempt) seconds, so a network that never answers
// costs a few calls an hour instead of one every few seconds. Those waiting hear the completion once.
#pragma once

#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"

namespace Base::Ads {

class NetworkInit {
 public:
  /// `start` begins one attempt; the network reports success through Complete().
  explicit NetworkInit(std::function<void()> start) : start_(std::move(start)) {}

  /// Runs `then` once the network is initialised (at once when it is); starts an attempt when none runs.
  /// Timers run on `owner`.
  void Request(engine::Behaviour& owner, std::function<void()> then = {});
  void Complete();
  bool done() const { return done_; }
  bool inFlight() const { return inFlight_; }
  int attempts() const { return attempts_; }
  /// Seconds before the retry that follows failed attempt `attempt` (1 for the first).
  static float BackOff(int attempt);

  static constexpr float kTimeOut = 3;

 private:
  void Attempt(engine::Behaviour& owner);

  std::function<void()> start_;
  std::vector<std::function<void()>> waiting_;
  bool done_ = false;
  bool inFlight_ = false;
  int attempts_ = 0;
};

}  // namespace Base::Ads
