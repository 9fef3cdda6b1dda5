// The answer of the analytics service's dependency check: whether its libraries are usable on this device.
#pragma once

#include <string_view>

namespace sdk::analytics {

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableMissing = 2,
  UnavailableUpdateRequired = 3,
  UnavailableOther = 4,
};

std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace sdk::analytics
