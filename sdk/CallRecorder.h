// The calls the stand-ins received, with their name ("analytics.LogEvent"), arguments and thread, in the
// order received: the newest kKeptCalls of them, so a long run's memory stays flat; for tests' assertions.
// Safe to use from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/RecentItems.h"

namespace sdk {

struct RecordedCall {
  std::string name;
  nlohmann::ordered_json arguments;
  std::thread::id thread;
};

class CallRecorder {
 public:
  /// More than a test makes; a long session (about 35 calls a level) fills it within its first 30 levels
  /// and from then on lets the oldest go, so its memory (about 1 MB) stays flat.
  static constexpr std::size_t kKeptCalls = 1024;

  void Record(std::string name, nlohmann::ordered_json arguments);

  std::vector<RecordedCall> Calls() const;
  /// The calls named `name`, in order.
  std::vector<RecordedCall> Calls(std::string_view name) const;
  /// The names of every call, in order.
  std::vector<std::string> Names() const;
  int Count(std::string_view name) const;
  /// Calls kept now, and the older ones let go since the start or the last Clear.
  std::size_t size() const;
  std::uint64_t dropped() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  RecentItems<RecordedCall> calls_{kKeptCalls};
};

}  // namespace sdk
