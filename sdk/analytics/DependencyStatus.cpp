/*
 * Maps a dependency status to its enumerator's name. A value outside the enumeration, which a cast
 * from an integer can produce, falls past the switch and reads as UnavailableOther.
 */
#include "sdk/analytics/DependencyStatus.h"

namespace sdk::analytics {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

}  // namespace sdk::analytics
