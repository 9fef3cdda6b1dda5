// The states of the analytics gateway and of each service behind it, with the names its log lines and the
// "DoFetchRemoteData_" events carry.
#pragma once

#include <cstdint>
#include <string>

namespace Base {

enum class FirebaseStatus : std::int32_t {
  UnAvailable = 0,
  Checking = 1,
  Available = 2,
  Initialing = 3,
  Initialized = 4,
  Getting = 5,
  Completed = 6,
  Faulted = 7,
  Canceled = 8,
  TimeOut = 9,
  NoInternet = 10,
  UnkownError = 11,
  Success = 12,
  Fetching = 13,
  Pending = 14,
};

std::string FirebaseStatusName(FirebaseStatus status);

}  // namespace Base
