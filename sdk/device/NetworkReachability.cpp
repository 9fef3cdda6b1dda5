/*
 * Translates reachability values to text and back through one shared table, so a listed value's
 * name parses back to that value.
 */
#include "sdk/device/NetworkReachability.h"

#include <array>
#include <utility>

namespace sdk::device {
namespace {

// A new enumerator needs a row here and a larger array count; without the row it prints as "?".
constexpr std::array<std::pair<NetworkReachability, std::string_view>, 3> kNames = {{
    {NetworkReachability::NotReachable, "NotReachable"},
    {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
    {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"},
}};

}  // namespace

std::string_view ReachabilityName(NetworkReachability reachability) {
  for (const auto& [r, name] : kNames)
    if (r == reachability) return name;
  return "?";
}

// The match is exact and case-sensitive: "notreachable" gives nullopt.
std::optional<NetworkReachability> ParseReachability(std::string_view name) {
  for (const auto& [r, n] : kNames)
    if (n == name) return r;
  return std::nullopt;
}

}  // namespace sdk::device
