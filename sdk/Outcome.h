// What a stand-in answers to one call: success, a failure with a service error code and message, or a
// cancel, after a latency.
#pragma once

#include <string>

#include "sdk/Latency.h"

namespace sdk {

struct Outcome {
  enum class Result { Success, Failure, Canceled };

  Result result = Result::Success;
  /// The service's error code; some operations read it to pick one of their answers (see each stand-in).
  int code = 0;
  std::string message;
  Latency latency;

  static Outcome Success(Latency latency = {}) { return {Result::Success, 0, {}, latency}; }
  static Outcome Failure(int code, std::string message, Latency latency = {}) {
    return {Result::Failure, code, std::move(message), latency};
  }
  static Outcome Canceled(Latency latency = {}) { return {Result::Canceled, 0, {}, latency}; }

  bool operator==(const Outcome&) const = default;
};

}  // namespace sdk
