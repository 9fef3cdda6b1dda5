#include "sdk/CallRecorder.h"

#include <algorithm>

namespace sdk {

void CallRecorder::Record(std::string name, nlohmann::ordered_json arguments) {
  RecordedCall call{std::move(name), std::move(arguments), std::this_thread::get_id()};
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<RecordedCall> CallRecorder::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<RecordedCall> CallRecorder::Calls(std::string_view name) const {
  std::lock_guard lock(mutex_);
  std::vector<RecordedCall> found;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
               [name](const RecordedCall& c) { return c.name == name; });
  return found;
}

std::vector<std::string> CallRecorder::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const RecordedCall& c : calls_) names.push_back(c.name);
  return names;
}

int CallRecorder::Count(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [name](const RecordedCall& c) { return c.name == name; }));
}

void CallRecorder::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

}  // namespace sdk
