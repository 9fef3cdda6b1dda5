/*
 * Queues callers until the network reports success, and drives the attempts with two chained
 * timers on the owner: a time-out, then a back-off wait.
 */
#include "ads/NetworkInit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Base::Ads {

float NetworkInit::BackOff(int attempt) {
  // Attempt 3 waits 8 seconds; attempt 6 and later wait 64.
  return std::exp2(static_cast<float>(std::min(6, attempt)));
}

void NetworkInit::Request(engine::Behaviour& owner, std::function<void()> then) {
  if (done_) {
    if (then) then();
    return;
  }
  if (then) waiting_.push_back(std::move(then));
  if (!inFlight_) Attempt(owner);
}

void NetworkInit::Attempt(engine::Behaviour& owner) {
  // Stays true through the back-off as well, so a Request made meanwhile only joins the queue.
  inFlight_ = true;
  const int attempt = ++attempts_;
  start_();
  if (done_) return;
  // Unscaled: an ad pause must not stall the retries.
  owner.Invoke(
      [this, &owner, attempt] {
        if (done_ || attempt != attempts_) return;
        owner.Invoke(
            [this, &owner] {
              if (!done_) Attempt(owner);
            },
            BackOff(attempt), true);
      },
      kTimeOut, true);
}

void NetworkInit::Complete() {
  if (done_) return;
  done_ = true;
  inFlight_ = false;
  for (auto& then : std::exchange(waiting_, {})) then();
}

}  // namespace Base::Ads
