// Which network the device can reach now.
#pragma once

#include <optional>
#include <string_view>

namespace sdk::device {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

std::string_view ReachabilityName(NetworkReachability reachability);
std::optional<NetworkReachability> ParseReachability(std::string_view name);

}  // namespace sdk::device
