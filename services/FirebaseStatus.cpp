/*
 * Turns a status into the name of its enumerator, or into its decimal number when no enumerator
 * matches.
 */
#include "services/FirebaseStatus.h"

namespace Base {

// The texts match the enumerators letter by letter, "Initialing" and "UnkownError" included, so
// correcting a spelling would change what readers of the logs see.
std::string FirebaseStatusName(FirebaseStatus status) {
  switch (status) {
    case FirebaseStatus::UnAvailable:
      return "UnAvailable";
    case FirebaseStatus::Checking:
      return "Checking";
    case FirebaseStatus::Available:
      return "Available";
    case FirebaseStatus::Initialing:
      return "Initialing";
    case FirebaseStatus::Initialized:
      return "Initialized";
    case FirebaseStatus::Getting:
      return "Getting";
    case FirebaseStatus::Completed:
      return "Completed";
    case FirebaseStatus::Faulted:
      return "Faulted";
    case FirebaseStatus::Canceled:
      return "Canceled";
    case FirebaseStatus::TimeOut:
      return "TimeOut";
    case FirebaseStatus::NoInternet:
      return "NoInternet";
    case FirebaseStatus::UnkownError:
      return "UnkownError";
    case FirebaseStatus::Success:
      return "Success";
    case FirebaseStatus::Fetching:
      return "Fetching";
    case FirebaseStatus::Pending:
      return "Pending";
  }
  // Reached by a number cast to the enum without an enumerator: 15 gives "15".
  return std::to_string(static_cast<std::int32_t>(status));
}

}  // namespace Base
