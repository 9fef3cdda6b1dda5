// Every call a stand-in received, with its name ("analytics.LogEvent"), arguments and thread, in the order
// received; for tests' assertions. Safe to use from any thread.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

struct RecordedCall {
  std::string name;
  nlohmann::ordered_json arguments;
  std::thread::id thread;
};

class CallRecorder {
 public:
  void Record(std::string name, nlohmann::ordered_json arguments);

  std::vector<RecordedCall> Calls() const;
  /// The calls named `name`, in order.
  std::vector<RecordedCall> Calls(std::string_view name) const;
  /// The names of every call, in order.
  std::vector<std::string> Names() const;
  int Count(std::string_view name) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<RecordedCall> calls_;
};

}  // namespace sdk
