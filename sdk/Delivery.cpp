/*
 * Converts delivery modes to and from their names through one table, so both directions agree.
 * Names must match exactly, including case; an unknown name gives nullopt.
 */
#include "sdk/Delivery.h"

#include <array>
#include <utility>

namespace sdk {
namespace {

constexpr std::array<std::pair<Delivery, std::string_view>, 3> kNames = {{
    {Delivery::Immediate, "Immediate"},
    {Delivery::MainNextFrame, "MainNextFrame"},
    {Delivery::WorkerThread, "WorkerThread"},
}};

}  // namespace

std::string_view DeliveryName(Delivery delivery) {
  for (const auto& [d, name] : kNames)
    if (d == delivery) return name;
  // Reached only by a value outside the table; "?" does not parse back.
  return "?";
}

std::optional<Delivery> ParseDelivery(std::string_view name) {
  for (const auto& [d, n] : kNames)
    if (n == name) return d;
  return std::nullopt;
}

}  // namespace sdk
