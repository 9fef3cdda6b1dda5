// The thread and moment a stand-in's callback is delivered on.
#pragma once

#include <optional>
#include <string_view>

namespace sdk {

enum class Delivery {
  /// On the calling thread inside the call when the latency is zero; otherwise on the main thread at the
  /// start of the frame in which the latency runs out.
  Immediate,
  /// On the main thread at the start of a frame, never before the frame after the call.
  MainNextFrame,
  /// On a worker thread of its own, started once the latency has run out.
  WorkerThread,
};

std::string_view DeliveryName(Delivery delivery);
std::optional<Delivery> ParseDelivery(std::string_view name);

}  // namespace sdk
