/*
 * Keeps a bounded list of calls behind one mutex. Queries return copies, so a result does not
 * change while other threads go on recording. Each method takes the lock itself and the mutex is
 * not recursive, so no method may call another while holding it.
 */
#include "sdk/CallRecorder.h"

#include <algorithm>

namespace sdk {

void CallRecorder::Record(std::string name, nlohmann::ordered_json arguments) {
  // Built before the lock is taken, which keeps the locked part short; the thread id is that of
  // the caller.
  RecordedCall call{std::move(name), std::move(arguments), std::this_thread::get_id()};
  std::lock_guard lock(mutex_);
  calls_.Append(std::move(call));
}

std::vector<RecordedCall> CallRecorder::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_.Copy();
}

std::vector<RecordedCall> CallRecorder::Calls(std::string_view name) const {
  std::lock_guard lock(mutex_);
  std::vector<RecordedCall> found;
  std::copy_if(calls_.items().begin(), calls_.items().end(), std::back_inserter(found),
               [name](const RecordedCall& c) { return c.name == name; });
  return found;
}

std::vector<std::string> CallRecorder::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const RecordedCall& c : calls_.items()) names.push_back(c.name);
  return names;
}

int CallRecorder::Count(std::string_view name) const {
  std::lock_guard lock(mutex_);
  // Counts kept calls only: after 1100 calls without a Clear, the oldest 76 are no longer counted.
  return static_cast<int>(std::count_if(calls_.items().begin(), calls_.items().end(),
                                        [name](const RecordedCall& c) { return c.name == name; }));
}

std::size_t CallRecorder::size() const {
  std::lock_guard lock(mutex_);
  return calls_.size();
}

std::uint64_t CallRecorder::dropped() const {
  std::lock_guard lock(mutex_);
  return calls_.dropped();
}

void CallRecorder::Clear() {
  std::lock_guard lock(mutex_);
  calls_.Clear();
}

}  // namespace sdk
